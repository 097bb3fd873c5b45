// One mv47ctl run in-process: the simulated module on the virtual clock, reached through the
// run's port factory, so a whole write with its retries takes milliseconds.
#include "PortRunRig.h"
#include "core/StoreSlots.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace mv47::ctl {
namespace {

using namespace Qt::StringLiterals;
using Reason = RunFailure::Reason;

// The whole write path with no meddling: the run must pass through detection, reading, writing and
// verifying, in that order.
TEST(PortRun, WriteDetectsReadsComparesWritesTheDifferencesAndVerifiesThem) {
    RunRig rig;
    // Two slots in the file; the test expects both to differ from the simulated module, giving two
    // differences to write.
    rig.file[Slot::HeartbeatTime] = u"45"_s;
    rig.file[Slot::PassiveAddress] = u"321"_s;

    rig.Start(Command::Write);
    // Finish advances the virtual clock in 10 ms steps for at most 600 s of clock time, so a run
    // that never ends fails here instead of hanging.
    ASSERT_TRUE(rig.Finish());

    const PortOutcome& outcome = rig.Outcome();
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.failure.reason, Reason::None);
    // The connection names the port and the line settings detection settled on, here 9600,N,8,1.
    EXPECT_EQ(outcome.connection, u"COM1 9600,N,8,1"_s);
    const CtlTexts& texts = Texts();
    // steps keeps each step once, because repeated reports of the same step are dropped, so this
    // is the order in which steps first appeared.
    EXPECT_EQ(rig.steps,
              (QStringList{texts.detecting, texts.reading, texts.writing, texts.verifying}));
    ASSERT_EQ(outcome.differences.size(), 2);
    // The store holds what verification read back, so 45 here means the module took the write.
    EXPECT_EQ(outcome.store[Slot::HeartbeatTime], u"45"_s) << "as read back";
    EXPECT_EQ(outcome.store[Slot::PassiveAddress], u"321"_s);
    // A single result line, reporting the two written parameters.
    EXPECT_EQ(outcome.lines, QStringList{texts.written.arg(2)});
    // A successful run shows no prompt.
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

// The failure paths: what the module or the port does, and the reason and parameter reported.
struct FailureCase {
    // Each field is set per case: paramId is empty when the failure names no parameter, and said
    // is matched only against the start of the error text.
    const char* label;
    Command command;
    std::function<void(RunRig&)> arrange; // before the run starts
    // At every progress report of the run.
    std::function<void(RunRig&, const PortProgress&)> meddle;
    Reason reason;
    const char* paramId;
    const char16_t* said; // how the message starts
};

class PortRunFailureTest : public testing::TestWithParam<FailureCase> {};

// Every case runs the same rig and checks the reported reason, the failing parameter and the start
// of the message.
TEST_P(PortRunFailureTest, NamesTheReasonAndTheParameter) {
    const FailureCase& c = GetParam();
    RunRig rig;
    // Only the heartbeat is in the file, so a write case has exactly one parameter, 00080E, to
    // fail on.
    rig.file[Slot::HeartbeatTime] = u"45"_s;
    if (c.arrange)
        c.arrange(rig);
    rig.Start(c.command, [&rig, &c](const PortProgress& progress) {
        if (c.meddle)
            c.meddle(rig, progress);
    });
    ASSERT_TRUE(rig.Finish());

    const PortOutcome& outcome = rig.Outcome();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure.reason, c.reason);
    EXPECT_EQ(outcome.failure.paramId, QString::fromLatin1(c.paramId));
    EXPECT_TRUE(outcome.error.startsWith(QString::fromUtf16(c.said)))
        << outcome.error.toStdString();
}

// The cases below compare progress steps against these texts.
const CtlTexts& Chinese() {
    return Texts();
}

// Each case is named by its label in the test output.
INSTANTIATE_TEST_SUITE_P(
    Paths, PortRunFailureTest,
    testing::Values(FailureCase{"NoModule",
                                Command::Read,
                                [](RunRig& rig) { rig.module.SetSilent(u"000000"); },
                                {},
                                Reason::NoModule,
                                "",
                                u"自动识别失败，请核查是否有MV47连接？"},
                    FailureCase{"SilentItemInTheRead",
                                Command::Read,
                                [](RunRig& rig) { rig.module.SetSilent(u"000451"); },
                                {},
                                Reason::QueryUnanswered,
                                "000451",
                                u"查询失败！未应答：安全策略使能"},
                    FailureCase{"SilentItemInTheWrite",
                                Command::Write,
                                {},
                                [](RunRig& rig, const PortProgress& progress) {
                                    // Silencing only after the writing step starts lets detection
                                    // and the read succeed, so the failure is the unanswered
                                    // write.
                                    if (progress.step == Chinese().writing)
                                        rig.module.SetSilent(u"00080E");
                                },
                                Reason::WriteUnanswered,
                                "00080E",
                                u"设置失败！未应答：心跳时间"},
                    FailureCase{"RefusedValue",
                                Command::Write,
                                {},
                                [](RunRig& rig, const PortProgress& progress) {
                                    // The module answered the write but kept its old value.
                                    if (progress.step == Chinese().verifying)
                                        rig.module.SetValue(u"00080E",
                                                            sim::ModuleModel().Value(u"00080E"));
                                },
                                Reason::NotTaken,
                                "00080E",
                                u"核对失败：心跳时间"},
                    FailureCase{"PortVanishesDuringTheRead",
                                Command::Read,
                                {},
                                [](RunRig& rig, const PortProgress& progress) {
                                    // The port is removed after the fifth read has been reported,
                                    // in the middle of the read.
                                    if (progress.step == Chinese().reading && progress.done == 5)
                                        rig.port->Remove();
                                },
                                // At once, as lost, not as an unanswered item later.
                                Reason::PortLost,
                                "",
                                u"串口 "}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace mv47::ctl
