/*
 * Checks the simulator's fault switches. An identifier set silent gets neither an answer nor an
 * effect. Answer delay, split gap, command echo and garbage reshape the Reply, a list of chunks
 * that each hold a delay in milliseconds and bytes.
 */
#include "SimTestBytes.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

const QByteArray VersionRead = ReadOf("000000");
const QByteArray VersionAnswer = Frame("000000", 3, QByteArray("MV4701"));

TEST(FaultSwitches, SilentIdentifierGetsNoAnswerOthersDo) {
    ModuleModel module;
    ASSERT_TRUE(module.SetSilent(u"000E00"));
    EXPECT_TRUE(module.Receive(ReadOf("000E00")).isEmpty());
    EXPECT_TRUE(module.Receive(WriteOf("000E00", "05 05")).isEmpty());
    // 9600 is the baud the line has before any write, so the unchanged value shows that the write
    // 05 05 was dropped.
    EXPECT_EQ(module.Line().baud, 9600) << "a silent write is not applied either";
    EXPECT_EQ(Exchange(module, VersionRead), VersionAnswer);
    module.SetSilent(u"000E00", false);
    EXPECT_FALSE(module.Receive(ReadOf("000E00")).isEmpty());
    // A five-character identifier is refused.
    EXPECT_FALSE(module.SetSilent(u"00E00"));
}

TEST(FaultSwitches, DelayedSplitAnswerComesInTwoHalves) {
    ModuleModel module;
    module.Faults().answerDelayMs = 150;
    module.Faults().splitGapMs = 400;
    const Reply reply = module.Receive(VersionRead);
    ASSERT_EQ(reply.size(), 2);
    // The answer is cut after nine bytes: the first part waits answerDelayMs, and the rest waits
    // splitGapMs.
    EXPECT_EQ(reply[0], (ReplyChunk{150, VersionAnswer.first(9)}));
    EXPECT_EQ(reply[1], (ReplyChunk{400, VersionAnswer.sliced(9)}));
}

TEST(FaultSwitches, EchoedCommandComesFirstThenTheAnswer) {
    ModuleModel module;
    module.Faults().echoCommands = true;
    module.Faults().answerDelayMs = 30;
    const Reply reply = module.Receive(VersionRead);
    ASSERT_EQ(reply.size(), 2);
    EXPECT_EQ(reply[0], (ReplyChunk{0, VersionRead}));
    EXPECT_EQ(reply[1], (ReplyChunk{30, VersionAnswer}));
}

TEST(FaultSwitches, GarbageHasTheAnswersLengthButNoFrameMarker) {
    ModuleModel module;
    module.Faults().garbage = true;
    const QByteArray garbage = Exchange(module, VersionRead);
    EXPECT_EQ(garbage.size(), VersionAnswer.size());
    // 0x4F opens every frame these tests build, so garbage must not begin with it.
    EXPECT_NE(garbage[0], char(0x4F));
    EXPECT_NE(garbage, VersionAnswer);
}

TEST(FaultSwitches, ApplyToTheDataEchoButEchoOnlyCommands) {
    ModuleModel module;
    module.SetDataMode(true);
    module.Faults().echoCommands = true;
    module.Faults().answerDelayMs = 20;
    // Plain data is echoed once, not doubled by echoCommands, but it still waits the answer delay.
    EXPECT_EQ(module.Receive(Hex("41 42")), (Reply{ReplyChunk{20, Hex("41 42")}}));
}

} // namespace
} // namespace mv47::sim::test
