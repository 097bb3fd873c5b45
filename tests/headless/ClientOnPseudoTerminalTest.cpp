// The module client on real time, the Qt serial port and the real mv47-sim behind a
// pseudo-terminal, in a program with only a QCoreApplication.
#include "core/StoreSlots.h"
#include "flows/SimulatorProcess.h"
#include "link/ModuleClient.h"
#include "platform/AddressedPort.h"
#include "platform/QtTimer.h"
#include "protocol/ParamText.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>
#include <optional>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Job = ModuleClient::Job;

constexpr int SimCom = 93;
// Far above what each step needs, for a machine busy with other tests.
constexpr int PatienceMs = 30000;

struct RealClient {
    QtTimerFactory timers;
    AddressedPort port{SystemSerialPorts()};
    ScriptedPrompts prompts;
    ModuleClient client{timers, port, prompts};
    std::optional<std::pair<bool, Job>> outcome; // finished (true) or failed, and which job

    RealClient() {
        QObject::connect(&client, &ModuleClient::Finished, [this](Job job) {
            outcome = std::pair{true, job};
        });
        QObject::connect(&client, &ModuleClient::Failed, [this](Job job) {
            outcome = std::pair{false, job};
        });
    }

    // Runs the event loop until the job ends; true when it finished.
    bool Await(Job job) {
        QDeadlineTimer deadline(PatienceMs);
        while (!outcome && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const bool finished = outcome && outcome->first && outcome->second == job;
        outcome.reset();
        return finished;
    }
};

TEST(ModuleClientOnSimulator, DetectsReadsEverythingAndWritesAList) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), SimCom, {u"--baud"_s, u"4800"_s});
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();

    RealClient real;
    real.client.Detect(BuildCandidateList({u"COM93"_s}, {u"9600"_s, u"4800"_s}, {u"N,8,1"_s}));
    ASSERT_TRUE(real.Await(Job::Detection));
    EXPECT_EQ(real.client.Connection().settings, u"4800,N,8,1"_s);

    real.client.ReadAll();
    ASSERT_TRUE(real.Await(Job::Read)) << real.prompts.Messages().join(u' ').toStdString();
    EXPECT_EQ(ParamText(real.client.State().Params, Slot::ModuleVersion), u"MV4701"_s);
    EXPECT_EQ(ParamText(real.client.State().Params, Slot::SerialSetting), u"004800N,8,1"_s);

    real.client.Write({{u"00080E"_s, u"90"_s, Slot::HeartbeatTime, u"90"_s}});
    ASSERT_TRUE(real.Await(Job::Write));
    ReadParamText(real.client.State().Params, Slot::HeartbeatTime, {});
    real.client.ReadAll();
    ASSERT_TRUE(real.Await(Job::Read));
    EXPECT_EQ(ParamText(real.client.State().Params, Slot::HeartbeatTime), u"90"_s);
    EXPECT_TRUE(real.prompts.shown.empty());
}

} // namespace
} // namespace mv47::test
