// The journal's window as a user sees it, headless, over a journal file of the test's own.
#include "journalui/JournalWindow.h"
#include "../journal/JournalFixture.h"
#include "core/Language.h"
#include "journal/JournalTexts.h"
#include "journal/RecordedReasons.h"
#include "journalui/JournalTree.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Two runs: a Set all on COM3 with one confirmed and one failed parameter, then a reset on COM4.
class JournalWindowTest : public JournalTest {
protected:
    void SetUp() override {
        // The journal stays alive for the whole test, because the window is given it and shows new
        // runs as they are written.
        journal = std::make_unique<Journal>(Path(), u"mv47tool"_s);
        const QDateTime first({2026, 12, 10}, {9, 0});
        // The fields by position are kind, detail, port, version, identity, parameter file and
        // start, which is why the window shows 1001 (V1).
        const RunHandle setAll = journal->BeginRun(
            {RunKind::SetAll, {}, u"COM3"_s, u"V1"_s, u"1001"_s, u"站点17.MV47"_s, first});
        JournalRow beat = Row(u"00080E"_s, u"30"_s, u"60"_s);
        beat.paramName = u"心跳时间"_s;
        // Row times are 120 ms and 900 ms after the start; the first shows as 09:00:00.120 when
        // copied.
        beat.time = first.addMSecs(120);
        journal->Record(setAll, beat);
        JournalRow apn = Row(u"000807"_s, u"cmnet"_s, u"cmiot"_s, RowOutcome::Failed);
        apn.reason = u"未应答"_s;
        apn.time = first.addMSecs(900);
        journal->Record(setAll, apn);
        journal->EndRun(setAll, {first.addSecs(1), RunOutcome::Failed, u"未应答"_s});
        const QDateTime second({2026, 12, 12}, {15, 30});
        const RunHandle reset = journal->BeginRun(
            {RunKind::FactoryReset, {}, u"COM4"_s, u"V2"_s, u"1002"_s, {}, second});
        journal->EndRun(reset, {second.addSecs(2), RunOutcome::Done, {}});
        // False means every change is in the file before the window reads it.
        ASSERT_FALSE(journal->Flush());

        window = std::make_unique<JournalWindow>(Path(), prompts, journal.get());
        window->resize(900, 500);
        window->show();
        // The run tree is found by its object name, as the filter controls are.
        tree = window->findChild<QTreeWidget*>(u"runs"_s);
    }

    // Each run as "port: its lines' parameter columns".
    QStringList Shown() const {
        QStringList runs;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* run = tree->topLevelItem(i);
            QStringList rows;
            for (int j = 0; j < run->childCount(); ++j)
                rows << run->child(j)->text(3).section(u' ', 0, 0);
            // Column 1 holds the port, so a run without rows shows as "COM4: " with nothing after
            // it.
            runs << run->text(1) + u": "_s + rows.join(u' ');
        }
        return runs;
    }

    template <class Control> Control* Get(const QString& name) const {
        return window->findChild<Control*>(name);
    }

    ScriptedPrompts prompts;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<JournalWindow> window;
    QTreeWidget* tree = nullptr;
};

TEST_F(JournalWindowTest, ShowsRunsNewestFirstWithBeforeAfterAndOutcome) {
    // The reset of December 12 comes before the Set all of December 10.
    EXPECT_EQ(Shown(), (QStringList{u"COM4: "_s, u"COM3: 00080E 000807"_s}));
    const QTreeWidgetItem* setAll = tree->topLevelItem(1);
    EXPECT_EQ(setAll->text(0), u"2026-12-10 09:00:00.000"_s);
    // The module column shows the identity with the version in brackets.
    EXPECT_EQ(setAll->text(2), u"1001 (V1)"_s);
    EXPECT_TRUE(setAll->text(3).startsWith(u"全部设置"_s)) << setAll->text(3).toStdString();
    const QTreeWidgetItem* beat = setAll->child(0);
    EXPECT_EQ(beat->text(3), u"00080E 心跳时间"_s);
    // Before and after are joined by an arrow.
    EXPECT_EQ(beat->text(4), u"30 → 60"_s);
    EXPECT_EQ(beat->text(5), u"已确认"_s);
    // A failed row shows its outcome followed by its reason.
    EXPECT_EQ(setAll->child(1)->text(5), u"失败：未应答"_s);
}

TEST_F(JournalWindowTest, FiltersByDateModulePortAndOutcome) {
    const struct {
        const char* name;
        std::function<void(QWidget&)> choose;
        QStringList shown;
    } cases[] = {
        {"since",
         [](QWidget& w) {
             // Since December 11 leaves only the reset of December 12.
             w.findChild<QDateEdit*>(u"since"_s)->setDate({2026, 12, 11});
         },
         {u"COM4: "_s}},
        {"until",
         [](QWidget& w) {
             // Until December 10 includes the run at 09:00 that day.
             w.findChild<QDateEdit*>(u"until"_s)->setDate({2026, 12, 10});
         },
         {u"COM3: 00080E 000807"_s}},
        {"module by identity",
         [](QWidget& w) { w.findChild<QComboBox*>(u"module"_s)->setEditText(u"1002"_s); },
         {u"COM4: "_s}},
        {"module by version",
         [](QWidget& w) { w.findChild<QComboBox*>(u"module"_s)->setEditText(u"V1"_s); },
         {u"COM3: 00080E 000807"_s}},
        {"port",
         [](QWidget& w) { w.findChild<QComboBox*>(u"port"_s)->setCurrentText(u"COM3"_s); },
         {u"COM3: 00080E 000807"_s}},
        {"outcome failed",
         [](QWidget& w) { w.findChild<QComboBox*>(u"outcome"_s)->setCurrentText(u"失败"_s); },
         {u"COM3: 000807"_s}},
        {"outcome confirmed",
         [](QWidget& w) { w.findChild<QComboBox*>(u"outcome"_s)->setCurrentText(u"已确认"_s); },
         {u"COM4: "_s, u"COM3: 00080E"_s}},
    };
    // Each case gets a new window, so a filter chosen in one case does not carry into the next.
    // Under the confirmed outcome, the reset still shows even though it has no rows and ended
    // done.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<JournalWindow>(Path(), prompts, journal.get());
        window->show();
        tree = window->findChild<QTreeWidget*>(u"runs"_s);
        // Changing the control alone refills the tree; no other action is needed.
        c.choose(*window);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(JournalWindowTest, ShowsARunAsItIsWritten) {
    // A run begun after the window is open, with no end and no module.
    const RunHandle run =
        journal->BeginRun({RunKind::PageWrite, u"基本应用"_s, u"COM5"_s, {}, {}, {}, {}});
    journal->Record(run, Row(u"000801"_s, u"1"_s, u"2"_s));

    // Polls the event loop until the window has picked up the new run and its row and shows them
    // first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown().value(0) == u"COM5: 000801"_s; }))
        << Shown().join(u" | ").toStdString();
    // The outcome column of a run that has not ended shows the not-ended text.
    EXPECT_EQ(tree->topLevelItem(0)->text(5), u"未结束"_s);
    // COM5 is found at an index after the first, so the port list was refreshed.
    EXPECT_TRUE(Get<QComboBox>(u"port"_s)->findText(u"COM5"_s) > 0) << "the port list follows";
}

TEST_F(JournalWindowTest, ExportsTheShownRunsAsCsvWithAByteOrderMark) {
    // Only the COM3 run is shown, so only it is exported.
    Get<QComboBox>(u"port"_s)->setCurrentText(u"COM3"_s);
    const QString path = folder.filePath(u"导出.csv"_s);
    // The first answer is a writable path; the second points into folders that do not exist, so
    // the second export fails.
    prompts.fileAnswers = {path, folder.filePath(u"missing/folder/x.csv"_s)};

    window->ExportCsv();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(csv.mid(3));
    EXPECT_EQ(text.count(u"\r\n"_s), 3) << "a header and the two rows of COM3";
    EXPECT_TRUE(text.contains(u"心跳时间"_s) && text.contains(u"站点17.MV47"_s))
        << text.toStdString();
    // A successful export shows no message.
    EXPECT_TRUE(prompts.Messages().isEmpty());

    window->ExportCsv();
    ASSERT_EQ(prompts.Messages().size(), 1);
    // The failed export reports exactly one message.
    EXPECT_TRUE(prompts.Messages()[0].startsWith(u"无法写入文件"_s));
}

TEST_F(JournalWindowTest, CopiesTheSelectedLinesAsTabSeparatedText) {
    // Two child lines of the Set all run are selected, and only those two lines are copied.
    tree->topLevelItem(1)->child(0)->setSelected(true);
    tree->topLevelItem(1)->child(1)->setSelected(true);

    window->CopySelected();

    // One line per selected row, with empty lines dropped.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Each line has six tab-separated columns: the row's own time, then the run's port and module,
    // then the row's own columns.
    EXPECT_EQ(lines[0],
              u"2026-12-10 09:00:00.120\tCOM3\t1001 (V1)\t00080E 心跳时间\t30 → 60\t已确认"_s);
    EXPECT_TRUE(lines[1].endsWith(u"cmnet → cmiot\t失败：未应答"_s)) << lines[1].toStdString();
}

// A reason and code-table values recorded in Chinese whatever the language read in the language
// of the window.
TEST(JournalTreeInEnglish, ShowsRecordedReasonsAndCodeValuesTranslated) {
    // The tree is filled while English is installed and Chinese is restored afterwards, so the
    // texts checked below were set in English.
    ASSERT_TRUE(InstallTranslations(Language::English));
    JournalRun reset;
    reset.info.kind = RunKind::FactoryReset;
    // The reason is stored as its untranslated source text.
    reset.end = {QDateTime({2026, 12, 12}, {15, 30}), RunOutcome::Failed,
                 RecordedReasons::NotAnswered.Source()};
    JournalRow passive;
    passive.paramId = u"000E01"_s;
    passive.paramName = u"被动模式"_s;
    passive.before = u"关闭"_s;
    passive.after = u"开启"_s;
    reset.rows << passive;
    QTreeWidget tree;
    tree.setColumnCount(6);
    // The tree is filled directly, without a window, from a run that exists only in memory.
    FillJournalTree(tree, {reset}, ShownJournalWording());
    InstallTranslations(Language::Chinese);

    EXPECT_TRUE(tree.topLevelItem(0)->text(5).endsWith(u": The module did not answer"_s))
        << tree.topLevelItem(0)->text(5).toStdString();
    // A code-table value is held in Chinese and shown as the lists show it.
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(4), u"Off → On"_s);
}

} // namespace
} // namespace mv47::test
