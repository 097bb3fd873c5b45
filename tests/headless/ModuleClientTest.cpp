// The job machinery in a program without windows: the module client finds a module, reads its
// 37 parameters and writes a list with the windows' own timing and retries.
#include "link/ModuleClient.h"
#include "core/StoreSlots.h"
#include "link/ConnectTexts.h"
#include "link/LinkLists.h"
#include "link/LinkTexts.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/SentFrames.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Job = ModuleClient::Job;

QString NameOf(Job job) {
    return QString::fromLatin1(QMetaEnum::fromType<Job>().valueToKey(int(job)));
}

// The client on the virtual clock with a simulated module on COM1; every outcome is noted with
// its time.
struct ClientRig {
    VirtualClock clock;
    ScriptedPrompts prompts;
    sim::ModuleModel module;
    SimulatedSerialPort port{clock, module};
    ModuleClient client{clock, port, prompts};
    QStringList outcomes;
    QList<int> progress;

    ClientRig() {
        const auto note = [this](const char* what) {
            return [this, what](Job job) {
                outcomes << u"%1 %2 %3"_s.arg(QLatin1String(what), NameOf(job)).arg(clock.Now());
            };
        };
        QObject::connect(&client, &ModuleClient::Finished, note("finished"));
        QObject::connect(&client, &ModuleClient::Failed, note("failed"));
        QObject::connect(&client, &ModuleClient::Stopped, note("stopped"));
        QObject::connect(&client, &ModuleClient::Progress,
                         [this](Job, int done, int) { progress << done; });
    }

    // Every combination the connect dialog's "自动识别" tries on COM1.
    static QList<LinkCandidate> EveryLineOnCom1() {
        return BuildCandidateList({u"COM1"_s}, BaudChoices(), FormatChoices());
    }
    void Connect() {
        client.Detect(EveryLineOnCom1());
        clock.Advance(60'000);
        ASSERT_EQ(client.State().LinkTask, TaskCode::Connected);
        outcomes.clear();
    }
    std::vector<SentFrame> Run(qint64 ms) { return RunLogged(clock, port, ms); }
};

// Gaps between consecutive frames of the log.
QList<qint64> Gaps(const std::vector<SentFrame>& log) {
    QList<qint64> gaps;
    for (size_t i = 1; i < log.size(); ++i)
        gaps << log[i].at - log[i - 1].at;
    return gaps;
}

TEST(ModuleClient, FindsTheModuleOnItsLineReadsEverythingAndWritesAList) {
    ClientRig rig;
    ASSERT_TRUE(rig.module.SetLine({19200, sim::Parity::Even, 8, 1}));

    rig.client.Detect(ClientRig::EveryLineOnCom1());
    rig.clock.Advance(60'000);
    // 19200 is the sixth rate, E,8,1 the fifth format: the 35th attempt, one per second; the
    // answer is taken in 5 ms on the line and the quiet interval later.
    EXPECT_EQ(rig.outcomes, QStringList{u"finished Detection %1"_s.arg(35'000 + 5 + 100)});
    EXPECT_EQ(rig.client.Connection().settings, u"19200,E,8,1"_s);
    EXPECT_EQ(rig.client.Connection().address, PortAddress::Local(1));

    rig.outcomes.clear();
    rig.port.ClearWritten();
    const qint64 start = rig.clock.Now();
    rig.client.ReadAll();
    const auto reads = rig.Run(10'000);
    ASSERT_EQ(reads.size(), size_t(StartupReadCount));
    EXPECT_EQ(reads.front().at, start + 10);
    // Each read goes out 10 ms after the answer before it was taken in (5 ms on the line, then
    // the 100 ms quiet interval).
    EXPECT_EQ(Gaps(reads), QList<qint64>(StartupReadCount - 1, 5 + 100 + 10));
    EXPECT_EQ(reads.back().id, u"000804"_s);
    EXPECT_EQ(rig.outcomes, QStringList{u"finished Read %1"_s.arg(reads.back().at + 5 + 100 + 10)});
    EXPECT_EQ(rig.progress.size(), StartupReadCount);
    EXPECT_EQ(rig.progress.last(), StartupReadCount);
    EXPECT_EQ(ParamText(rig.client.State().Params, Slot::ModuleVersion), u"MV4701"_s);
    EXPECT_TRUE(rig.prompts.shown.empty());

    rig.outcomes.clear();
    rig.client.Write({{u"00080E"_s, u"90"_s, Slot::HeartbeatTime, u"90"_s},
                      {u"000E02"_s, u"12"_s, Slot::PassiveAddress, u"12"_s}});
    EXPECT_EQ(ParamText(rig.client.State().Params, Slot::HeartbeatTime), u"90"_s);
    const auto writes = rig.Run(2000);
    EXPECT_EQ(Ids(writes), QStringList({u"00080E"_s, u"000E02"_s}));
    EXPECT_EQ(Gaps(writes), QList<qint64>{5 + 100 + 10});
    ASSERT_EQ(rig.outcomes.size(), 1);
    EXPECT_TRUE(rig.outcomes[0].startsWith(u"finished Write"_s));

    // Read back from the module, the values come as written.
    ReadParamText(rig.client.State().Params, Slot::HeartbeatTime, {});
    ReadParamText(rig.client.State().Params, Slot::PassiveAddress, {});
    rig.client.ReadAll();
    rig.clock.Advance(10'000);
    EXPECT_EQ(ParamText(rig.client.State().Params, Slot::HeartbeatTime), u"90"_s);
    EXPECT_EQ(ParamText(rig.client.State().Params, Slot::PassiveAddress), u"12"_s);
}

TEST(ModuleClient, AnUnansweredItemIsTriedFourTimesAsInTheWindows) {
    ClientRig rig;
    rig.Connect();
    ASSERT_TRUE(rig.module.SetSilent(u"000451"));

    rig.client.ReadAll();
    const auto reads = rig.Run(10'000);
    QList<qint64> tries;
    for (const SentFrame& sent : reads) {
        if (sent.id == u"000451"_s)
            tries << sent.at;
    }
    ASSERT_EQ(tries.size(), 4);
    EXPECT_EQ(tries[3] - tries[0], 3 * (1000 + 10));
    EXPECT_EQ(reads.back().id, u"000451"_s);
    EXPECT_EQ(rig.outcomes, QStringList{u"failed Read %1"_s.arg(tries[3] + 1000)});
    EXPECT_EQ(rig.prompts.Messages(), QStringList{LinkTexts::FailedAt(ConnectTexts::QueryFailed,
                                                                      ParamNameOf(u"000451"_s))});

    rig.outcomes.clear();
    rig.client.Write({{u"000451"_s, OnText, Slot::SmsSecurity, OnText}});
    const auto writes = rig.Run(5000);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(Gaps(writes), QList<qint64>(3, 500 + 10));
    EXPECT_EQ(rig.outcomes, QStringList{u"failed Write %1"_s.arg(writes.back().at + 500)});
}

TEST(ModuleClient, DetectionThatFailedIsOverALateProbeAnswerConnectsNothing) {
    ClientRig rig;
    rig.port.SetModulePort({}); // no module anywhere
    rig.client.Detect(BuildCandidateList({u"COM1"_s}, {u"9600"_s}, {u"N,8,1"_s, u"E,8,1"_s}));
    rig.clock.Advance(5000);
    EXPECT_EQ(rig.outcomes, QStringList{u"failed Detection 3000"_s});

    // The module's answer to the last probe turns up after all.
    rig.port.InjectAfter(10, QByteArray::fromHex("4F3F2F1F5F6F00040000000356"));
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.outcomes.size(), 1);
    EXPECT_EQ(rig.client.State().LinkTask, TaskCode::AutoDetect);
    EXPECT_FALSE(rig.client.Services().session.RepowerPending());
}

TEST(ModuleClient, StopEndsTheReadAtOnce) {
    ClientRig rig;
    rig.Connect();
    rig.client.ReadAll();
    rig.clock.Advance(500);
    rig.port.ClearWritten();
    rig.client.Stop();
    EXPECT_EQ(rig.outcomes.size(), 1);
    EXPECT_TRUE(rig.outcomes[0].startsWith(u"stopped Read"_s));
    rig.clock.Advance(10'000);
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_TRUE(rig.prompts.shown.empty());
}

} // namespace
} // namespace mv47::test
