// The provisioning window: a template written to one module after another, one Enter each.
#include "ToolRig.h"
#include "core/StoreSlots.h"
#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "journal/JournalQuery.h"
#include "journalui/JournalWindowTexts.h"
#include "provisioning/ProvisioningStation.h"
#include "provisioningui/ProvisioningWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

struct ProvisioningRig : ToolRig {
    QTemporaryDir folder;
    QString templatePath = folder.filePath(u"site.MV47"_s);
    ProvisioningWindow* station = nullptr;

    ProvisioningRig() {
        EXPECT_TRUE(WriteParamFile(
            templatePath, {{Slot::HeartbeatTime, u"45"_s}, {Slot::PassiveAddress, u"321"_s}}));
        Trigger(window, u"sProvision"_s);
        station = Child<ProvisioningWindow>(ChildName::Provisioning);
    }

    // Enter in the window, then the clock until the module is done.
    void PressEnter() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(station, &press);
        clock.Advance(30000);
    }
    QString Shown(const QString& label) const { return Find<QLabel>(*station, label)->text(); }

    QList<JournalRun> StationRuns() {
        EXPECT_FALSE(window.findChild<Journal*>()->Flush());
        QList<JournalRun> runs = JournalReader(JournalFilePath()).Read({}).runs;
        runs.removeIf([](const JournalRun& run) { return run.info.kind != RunKind::FileWrite; });
        return runs;
    }
};

QStringList RowsOf(const JournalRun& run) {
    QStringList rows;
    for (const JournalRow& row : run.rows)
        rows << u"%1 %2->%3 %4"_s.arg(row.paramId, row.before, row.after, KeyOf(row.outcome));
    return rows;
}

TEST(ProvisioningFlow, ThreeModulesEachSetUpWithOneEnterAreThreeRunsInTheJournal) {
    ProvisioningRig rig;
    ASSERT_NE(rig.station, nullptr);
    EXPECT_TRUE(rig.IsOnScreen(ChildName::Provisioning));
    // The first Enter asks for the template.
    rig.prompts.fileAnswers.push_back(rig.templatePath);

    // A module that differs in both values.
    rig.module.SetValue(u"00080E", QByteArray(1, char(30)));
    rig.PressEnter();
    EXPECT_EQ(rig.Shown(u"Result"_s), u"成功"_s);
    EXPECT_TRUE(rig.Shown(u"Detail"_s).contains(u"心跳时间：30 → 45"_s))
        << rig.Shown(u"Detail"_s).toStdString();
    EXPECT_EQ(rig.module.Value(u"00080E"), QByteArray(1, char(45)));
    // The day's runs under the journal's column headings.
    const auto* todayRuns = rig.station->findChild<QTreeWidget*>(u"TodayRuns"_s);
    ASSERT_EQ(todayRuns->columnCount(), 6);
    EXPECT_EQ(todayRuns->headerItem()->text(5), JournalWindowTexts::OutcomeColumn.Shown());

    // The next module already holds the template's values: nothing is written.
    rig.PressEnter();
    EXPECT_EQ(rig.Shown(u"Result"_s), u"成功"_s);
    EXPECT_TRUE(rig.Shown(u"Detail"_s).contains(u"一致"_s)) << rig.Shown(u"Detail"_s).toStdString();

    // A module that does not answer the write of its address.
    rig.module.FactoryReset();
    rig.module.SetValue(u"00080E", QByteArray(1, char(60)));
    auto* station = rig.window.findChild<ProvisioningStation*>();
    ASSERT_NE(station, nullptr);
    QObject::connect(station, &ProvisioningStation::StepChanged, [&rig](const QString& step) {
        if (step.startsWith(u"正在写入"_s))
            rig.module.SetSilent(u"000E02");
    });
    rig.PressEnter();
    EXPECT_EQ(rig.Shown(u"Result"_s), u"失败"_s);
    EXPECT_TRUE(rig.Shown(u"Detail"_s).contains(u"无应答"_s))
        << rig.Shown(u"Detail"_s).toStdString();

    const QList<JournalRun> runs = rig.StationRuns();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[2].end.outcome, RunOutcome::Done);
    EXPECT_EQ(runs[2].info.port, u"COM1"_s);
    EXPECT_TRUE(runs[2].info.parameterFile.endsWith(u"site.MV47"_s));
    EXPECT_FALSE(runs[2].info.moduleVersion.isEmpty());
    EXPECT_TRUE(RowsOf(runs[2]).contains(u"00080E 30->45 confirmed"_s))
        << RowsOf(runs[2]).join(u'|').toStdString();
    EXPECT_TRUE(runs[1].rows.isEmpty()) << "the matching module";
    EXPECT_EQ(runs[1].end.outcome, RunOutcome::Done);
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Failed);
    EXPECT_TRUE(RowsOf(runs[0]).contains(u"00080E 60->45 confirmed"_s))
        << RowsOf(runs[0]).join(u'|').toStdString();

    rig.station->Reload();
    EXPECT_EQ(rig.Shown(u"TodayCount"_s), u"今日完成：2 个模块"_s);
}

// What a station run took on the virtual clock: from Enter to the first probe (the search's
// first window), and each answered item after the one before it in the same job.
struct RunPace {
    qint64 firstProbeMs = -1;
    QList<qint64> itemGapsMs;
};

RunPace TimeStationRun(ProvisioningRig& rig) {
    auto* station = rig.window.findChild<ProvisioningStation*>();
    RunPace pace;
    const qint64 enterMs = rig.clock.Now();
    qint64 lastItemMs = -1;
    ModuleClient::Job lastJob = ModuleClient::Job::Detection;
    QObject listening; // the listeners go with the run
    QObject::connect(&station->Client(), &ModuleClient::Attempting, &listening, [&] {
        if (pace.firstProbeMs < 0)
            pace.firstProbeMs = rig.clock.Now() - enterMs;
    });
    QObject::connect(&station->Client(), &ModuleClient::Progress, &listening,
                     [&](ModuleClient::Job job, int done) {
                         if (done > 1 && job == lastJob)
                             pace.itemGapsMs << rig.clock.Now() - lastItemMs;
                         lastJob = job;
                         lastItemMs = rig.clock.Now();
                     });
    rig.PressEnter();
    return pace;
}

// The station follows 快速通信 as the main window's link does, switched between two modules:
// quick windows for the search and answers taken after the guard, or the standard second and
// quiet interval.
TEST(ProvisioningFlow, EachModuleIsSetUpAtThePaceTheFastSwitchGives) {
    ProvisioningRig rig;
    ASSERT_NE(rig.station, nullptr);
    rig.prompts.fileAnswers.push_back(rig.templatePath);
    auto* fastSwitch = Find<QAction>(rig.window, u"sFastLink"_s);
    ASSERT_NE(fastSwitch, nullptr);
    for (const bool fast : {false, true, false}) {
        SCOPED_TRACE(fast ? "fast" : "standard");
        fastSwitch->setChecked(fast);
        rig.module.SetValue(u"00080E", QByteArray(1, char(30)));
        const RunPace pace = TimeStationRun(rig);
        EXPECT_EQ(rig.Shown(u"Result"_s), u"成功"_s) << rig.Shown(u"Detail"_s).toStdString();
        EXPECT_EQ(pace.firstProbeMs, fast ? 250 : 1000);
        ASSERT_GT(pace.itemGapsMs.size(), 37) << "read, write and read back";
        // Per item: the line's 5 ms, the guard of 4 ms at 9600 baud or the quiet interval of
        // 100 ms, and the sender's 10 ms.
        EXPECT_EQ(pace.itemGapsMs, QList<qint64>(pace.itemGapsMs.size(), fast ? 19 : 115));
    }
}

} // namespace
} // namespace mv47::test
