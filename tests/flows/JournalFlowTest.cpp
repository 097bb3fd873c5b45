// The journal of changes as the whole tool keeps and shows it.
#include "ToolRig.h"
#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "journal/JournalQuery.h"
#include "journalui/JournalWindow.h"

#include <QMenu>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(JournalFlow, WindowsMenuOpensTheJournal) {
    ToolRig rig;
    // Emits aboutToShow as opening the Windows menu would, so whatever the menu does on showing
    // has run before sJournal is triggered.
    emit Find<QMenu>(rig.window, u"sWindows"_s)->aboutToShow();

    Trigger(rig.window, u"sJournal"_s);

    EXPECT_TRUE(rig.IsOnScreen(ChildName::Journal));
    EXPECT_NE(rig.Child<JournalWindow>(ChildName::Journal), nullptr);
}

// What the tool's journal holds once everything passed to it is written, newest run first.
QList<JournalRun> Journalled(ToolRig& rig) {
    // Flush is called so pending entries reach the journal file before it is read back; the test
    // expects it to return false, and a missing Journal is reported but still falls through to the
    // read.
    auto* journal = rig.window.findChild<Journal*>();
    EXPECT_NE(journal, nullptr);
    if (journal) {
        EXPECT_FALSE(journal->Flush());
    }
    return JournalReader(JournalFilePath()).Read({}).runs;
}

// On the address-mode page: GPRS透明固定 with target address 1000, then 设置.
void WriteAddressModePage(ToolRig& rig) {
    Trigger(rig.window, u"sSerial"_s);
    QWidget* page = rig.Child<QWidget>(u"Form8"_s);
    ASSERT_NE(page, nullptr);
    Choose(*page, u"Combo1"_s, u"GPRS透明固定"_s);
    Type(*page, u"Text4"_s, u"1000"_s);
    Click(*page, u"Command3"_s);
}

// Each row becomes "paramId before->after outcomeKey". For example, a read of 000F02 with no
// before value and GPRS透明回传 after, outcome read, gives "000F02 ->GPRS透明回传 read".
QStringList RowsOf(const JournalRun& run) {
    QStringList rows;
    for (const JournalRow& row : run.rows)
        rows << u"%1 %2->%3 %4"_s.arg(row.paramId, row.before, row.after, KeyOf(row.outcome));
    return rows;
}

TEST(JournalFlow, TheStartUpReadAndAPageWriteAreRunsWithBeforeAndAfter) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    ASSERT_NO_FATAL_FAILURE(WriteAddressModePage(rig));
    // 3000 on the test clock lets the page write finish, so the completion message is the only
    // prompt shown.
    rig.clock.Advance(3000);
    ASSERT_EQ(rig.prompts.Messages(), QStringList{u"参数设置完成！"_s});

    const QList<JournalRun> runs = Journalled(rig);

    ASSERT_EQ(runs.size(), 2);
    // Runs come newest first, so with exactly two runs the start-up read is at index 1 and the
    // page write at index 0.
    const JournalRun& read = runs[1];
    EXPECT_EQ(read.info.kind, RunKind::StartupRead);
    EXPECT_EQ(read.end.outcome, RunOutcome::Done);
    EXPECT_EQ(read.info.port, u"COM1"_s);
    EXPECT_EQ(read.program, u"mv47tool"_s);
    EXPECT_GE(read.rows.size(), 37);
    EXPECT_TRUE(RowsOf(read).contains(u"000F02 ->GPRS透明回传 read"_s))
        << RowsOf(read).join(u'|').toStdString();
    EXPECT_FALSE(read.info.moduleVersion.isEmpty()) << "the module as read";

    const JournalRun& write = runs[0];
    EXPECT_EQ(write.info.kind, RunKind::PageWrite);
    EXPECT_EQ(write.end.outcome, RunOutcome::Done);
    // The page write is tied to the same module identity that the start-up read recorded.
    EXPECT_EQ(write.info.moduleIdentity, read.info.moduleIdentity);
    const QStringList rows = RowsOf(write);
    EXPECT_TRUE(rows.contains(u"000F02 GPRS透明回传->GPRS透明固定 confirmed"_s))
        << rows.join(u'|').toStdString();
    // Only the new value of 000F03 is pinned; its old value is whatever the read found, so the
    // check looks only at the prefix and the suffix.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& row) {
        return row.startsWith(u"000F03 "_s) && row.endsWith(u"->1000 confirmed"_s);
    })) << rows.join(u'|').toStdString();
}

// Of the 33 rows Set All writes, only 000F09, switched on by Check1 beforehand, should change
// value. Every other row is rewritten with its value unchanged and still confirmed.
TEST(JournalFlow, SetAllIsOneRunWithARowPerItemWritten) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    Trigger(rig.window, u"sBasic"_s);
    QWidget* basic = rig.Child<QWidget>(u"Form9"_s);
    ASSERT_NE(basic, nullptr);
    Click(*basic, u"Check1"_s); // 话费查询 on
    Trigger(rig.window, u"sSetAll"_s);
    rig.clock.Advance(10000);

    const QList<JournalRun> runs = Journalled(rig);

    ASSERT_EQ(runs.size(), 2);
    const JournalRun& setAll = runs[0];
    EXPECT_EQ(setAll.info.kind, RunKind::SetAll);
    EXPECT_EQ(setAll.end.outcome, RunOutcome::Done);
    ASSERT_EQ(setAll.rows.size(), 33);
    for (const JournalRow& row : setAll.rows) {
        EXPECT_EQ(row.outcome, RowOutcome::Confirmed) << row.paramId.toStdString();
        if (row.paramId == u"000F09"_s) {
            EXPECT_EQ(row.after, u"开启"_s);
        }
        // Before equal to after must hold exactly for the rows that are not 000F09, and never for
        // 000F09 itself.
        EXPECT_EQ(row.before == row.after, row.paramId != u"000F09"_s)
            << row.paramId.toStdString() << " " << row.before.toStdString() << "->"
            << row.after.toStdString();
    }
}

TEST(JournalFlow, TheWizardIsOneRunOfConfirmedRows) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    Trigger(rig.window, u"sSetWizard"_s);
    for (const QString& form : {u"Form5"_s, u"Form6"_s, u"Form7"_s}) {
        QWidget* window = rig.Child<QWidget>(form);
        ASSERT_NE(window, nullptr) << form.toStdString();
        Click(*window, u"Command1"_s);
    }
    rig.clock.Advance(10000);

    const QList<JournalRun> runs = Journalled(rig);

    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].info.kind, RunKind::Wizard);
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Done);
    EXPECT_FALSE(runs[0].rows.isEmpty());
    for (const JournalRow& row : runs[0].rows) {
        EXPECT_EQ(row.outcome, RowOutcome::Confirmed) << row.paramId.toStdString();
        // Every wizard row must carry a non-empty before value, which the start-up read supplies.
        EXPECT_FALSE(row.before.isEmpty()) << row.paramId.toStdString() << ": known from the read";
    }
}

TEST(JournalFlow, AFactoryResetIsARunThatEndsWithTheModulesConfirmation) {
    ToolRig rig;
    rig.ConnectAndReadEverything();

    Trigger(rig.window, u"mReSet"_s);
    rig.clock.Advance(3000);

    const QList<JournalRun> runs = Journalled(rig);
    ASSERT_GE(runs.size(), 2);
    // The run count is only bounded below here, so the factory-reset run is searched for rather
    // than taken by index.
    const auto reset = std::find_if(runs.begin(), runs.end(), [](const JournalRun& run) {
        return run.info.kind == RunKind::FactoryReset;
    });
    ASSERT_NE(reset, runs.end());
    EXPECT_EQ(reset->end.outcome, RunOutcome::Done);
    EXPECT_FALSE(reset->info.moduleIdentity.isEmpty()) << "the module as last read";
}

TEST(JournalFlow, AWriteTheModuleNeverAnswersEndsTheRunAsFailed) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    // Silencing 000F03 means its write never gets an answer; 20000 on the test clock is enough for
    // the tool to give up on it.
    rig.module.SetSilent(u"000F03");
    ASSERT_NO_FATAL_FAILURE(WriteAddressModePage(rig));
    rig.clock.Advance(20000);

    const QList<JournalRun> runs = Journalled(rig);

    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Failed);
    const QStringList rows = RowsOf(runs[0]);
    // The write to 000F02, which comes before the silent parameter, stays confirmed even though
    // the run as a whole fails.
    EXPECT_TRUE(rows.contains(u"000F02 GPRS透明回传->GPRS透明固定 confirmed"_s))
        << rows.join(u'|').toStdString();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& row) {
        return row.startsWith(u"000F03 "_s) && row.endsWith(u"->1000 failed"_s);
    })) << rows.join(u'|').toStdString();
    // The failing row is expected to be the last row of the run and to carry the no-answer reason.
    EXPECT_EQ(runs[0].rows.last().reason, u"模块未应答"_s);
}

} // namespace
} // namespace mv47::test
