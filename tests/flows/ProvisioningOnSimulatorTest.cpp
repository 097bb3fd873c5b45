// The provisioning window on real time, the real serial port and the real mv47-sim behind a
// pseudo-terminal: modules set up one after another, each with one Enter.
#include "RealTool.h"
#include "SimulatorProcess.h"
#include "core/StoreSlots.h"
#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "journal/JournalQuery.h"
#include "link/LastKnownLink.h"
#include "provisioningui/ProvisioningWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int ProvisioningFlowCom = 97;

// Enter in the window; the large outcome and the lines below it once the module is done.
QString SetUpNextModule(ProvisioningWindow& station) {
    auto* result = station.findChild<QLabel*>(u"Result"_s);
    auto* detail = station.findChild<QLabel*>(u"Detail"_s);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&station, &enter);
    if (!QTest::qWaitFor([result] { return !result->text().isEmpty(); }, 3 * PatienceMs))
        return u"(not done)"_s;
    return result->text() + u'\n' + detail->text();
}

TEST(ProvisioningOnSimulator, ThreeModulesInARowEachWithOneEnterAreThreeRunsInTheJournal) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    auto simulator = std::make_unique<SimulatorProcess>(ports.Path(), ProvisioningFlowCom);
    ASSERT_TRUE(simulator->WaitUntilReady()) << simulator->Failure().toStdString();
    // The station's place on the bench: the port it set up the last module on.
    SaveLastKnownLink(KnownLinkOf(u"COM97"_s, u"9600,N,8,1"_s));
    QTemporaryDir folder;
    const QString site = folder.filePath(u"site.MV47"_s);
    ASSERT_TRUE(
        WriteParamFile(site, {{Slot::HeartbeatTime, u"45"_s}, {Slot::PassiveAddress, u"321"_s}}));

    RealTool tool;
    tool.prompts.fileAnswers.push_back(site); // the first Enter asks for the template
    Trigger(tool.window, u"sProvision"_s);
    auto* station = tool.window.Children().Get<ProvisioningWindow>(ChildName::Provisioning);
    ASSERT_NE(station, nullptr);

    const QString first = SetUpNextModule(*station);
    EXPECT_TRUE(first.startsWith(u"成功\n"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"心跳时间：") && first.contains(u"→ 45"_s)) << first.toStdString();
    // The same module again: it holds the template's values now.
    const QString second = SetUpNextModule(*station);
    EXPECT_TRUE(second.startsWith(u"成功\n"_s)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"一致"_s)) << second.toStdString();
    // Another module on the same adapter: the simulator starts afresh.
    simulator.reset();
    simulator = std::make_unique<SimulatorProcess>(ports.Path(), ProvisioningFlowCom);
    ASSERT_TRUE(simulator->WaitUntilReady()) << simulator->Failure().toStdString();
    const QString third = SetUpNextModule(*station);
    EXPECT_TRUE(third.startsWith(u"成功\n"_s)) << third.toStdString();
    EXPECT_TRUE(tool.prompts.Messages().isEmpty()) << tool.FirstBox().toStdString();

    auto* journal = tool.window.findChild<Journal*>();
    ASSERT_NE(journal, nullptr);
    EXPECT_FALSE(journal->Flush());
    QList<JournalRun> runs = JournalReader(JournalFilePath()).Read({}).runs;
    runs.removeIf([](const JournalRun& run) { return run.info.kind != RunKind::FileWrite; });
    ASSERT_EQ(runs.size(), 3);
    QList<qsizetype> rows;
    for (const JournalRun& run : runs) {
        EXPECT_EQ(run.end.outcome, RunOutcome::Done) << run.end.reason.toStdString();
        EXPECT_EQ(run.info.port, u"COM97"_s);
        EXPECT_EQ(run.program, u"mv47tool"_s);
        rows << run.rows.size();
    }
    EXPECT_EQ(rows, (QList<qsizetype>{2, 0, 2})) << "newest first: written, matching, written";
}

} // namespace
} // namespace mv47::test
