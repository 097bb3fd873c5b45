/*
 * Drives ResponseParser the way the serial line does: bytes go one at a time into the shared state
 * through GatherByte, then ParseResponse checks the header and acts on state.LinkTask. During
 * auto-detection a probe answer, or the echo of the probe, connects through LinkSession; under a
 * task code an answer is decoded into state.Params when the task asks for values and ItemAnswered
 * is emitted; identity change emits the status byte, the console gets the bytes as user data, and
 * with no link nothing happens. The fixture records every signal, and the tests expect RxCount
 * back at 0 after a parse.
 */
#include "protocol/ResponseParser.h"
#include "ProtocolTestSupport.h"
#include "core/StoreSlots.h"
#include "link/LinkSession.h"
#include "protocol/ParamText.h"
#include "support/RecordingJob.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Answer to the probe: version bytes after answer code 3.
const QByteArray ProbeAnswer = AnswerFrame(0x0000, 0x00, FromHex("56 31 2E 30 2E 32"));
// Answer carrying application mode 3 ("GPRS大包传输").
const QByteArray ModeAnswer = AnswerFrame(0x000F, 0x02, FromHex("03"));

// A parser whose every signal is recorded (answers under the task they came in), with the link
// session that takes the probe's answer for a running search.
class ResponseParserTest : public ::testing::Test {
protected:
    ResponseParserTest() {
        // LinkTask is read when the signal is emitted, so an answer stepping a walker under the
        // wrong task is counted under that task.
        QObject::connect(&parser, &ResponseParser::ItemAnswered,
                         [this] { ++notified[state.LinkTask]; });
        QObject::connect(&parser, &ResponseParser::IdentityStatusReceived,
                         [this](quint8 status) { statuses.push_back(status); });
        QObject::connect(&parser, &ResponseParser::UserDataReceived, [this] { ++received; });
    }

    // Auto-detection is under way.
    void Detecting() { search.Start(); }

    // Gathers the frame byte by byte, then the line goes quiet.
    void Receive(const QByteArray& frame) {
        // Every byte is gathered before one ParseResponse call, as when the whole frame has
        // arrived and the line goes quiet.
        for (const char byte : frame)
            state.GatherByte(quint8(byte));
        parser.ParseResponse();
    }

    int NotifiedInAll() const {
        int total = 0;
        for (const auto& [task, count] : notified)
            total += count;
        return total;
    }

    // Members initialize in declaration order, and each of parser, session and search takes a
    // reference to ones declared above it, so this order must stay.
    SharedState state;
    ResponseParser parser{state};
    LinkSession session{state, parser};
    RecordingJob search{session, TaskCode::AutoDetect};
    std::map<qint16, int> notified;
    // Aliases search.probes so the tests can read it under a plain name.
    int& detected = search.probes;
    std::vector<int> statuses;
    int received = 0;
};

TEST_F(ResponseParserTest, DetectionAnswerConnects) {
    Detecting();
    Receive(ProbeAnswer);
    EXPECT_EQ(state.LinkTask, TaskCode::Connected);
    EXPECT_TRUE(session.RepowerPending());
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(state.RxCount, 0);
    EXPECT_EQ(NotifiedInAll(), 0);
    // Detection does not decode the version bytes, so ModuleVersion stays empty and no walker is
    // stepped.
    EXPECT_TRUE(ParamText(state.Params, Slot::ModuleVersion).isEmpty());
}

TEST_F(ResponseParserTest, EchoOfTheProbeAlsoConnects) {
    Detecting();
    // The sent probe read back as it was sent, with 02 at position 11 instead of answer code 3, is
    // also taken as detection.
    Receive(MakeReadCommand("000000").Bytes());
    EXPECT_EQ(state.LinkTask, TaskCode::Connected);
    EXPECT_EQ(detected, 1);
}

// A frame spoiled at one position (a value of -1 cuts the frame to that many bytes).
struct Spoil {
    const char* what;
    int position;
    int value;
};

void PrintTo(const Spoil& s, std::ostream* os) {
    *os << s.what;
}

QByteArray Spoiled(QByteArray frame, const Spoil& spoil) {
    // A negative value cuts the frame: {"shorter than 12 bytes", 11, -1} keeps 11 bytes, one short
    // of the 12-byte header.
    if (spoil.value < 0)
        return frame.left(spoil.position);
    frame[spoil.position] = char(spoil.value);
    return frame;
}

// Positions 0 to 5 are the marker and 6 to 7 the fixed word; each replacement byte differs from
// the byte the good frame has there.
const Spoil BadHeaders[] = {{"marker byte 0", 0, 0x4E},       {"marker byte 1", 1, 0x00},
                            {"marker byte 2", 2, 0x2E},       {"marker byte 3", 3, 0xFF},
                            {"marker byte 4", 4, 0x5E},       {"marker byte 5", 5, 0x6E},
                            {"fixed word 01 04", 6, 0x01},    {"fixed word 00 05", 7, 0x05},
                            {"shorter than 12 bytes", 11, -1}};

class DetectionIgnores : public ResponseParserTest, public ::testing::WithParamInterface<Spoil> {};

TEST_P(DetectionIgnores, SpoiledProbeAnswer) {
    Detecting();
    Receive(Spoiled(ProbeAnswer, GetParam()));
    EXPECT_EQ(state.LinkTask, TaskCode::AutoDetect);
    EXPECT_FALSE(session.RepowerPending());
    EXPECT_EQ(detected, 0);
    EXPECT_EQ(state.RxCount, 0);
}

INSTANTIATE_TEST_SUITE_P(BadHeaders, DetectionIgnores, ::testing::ValuesIn(BadHeaders));
// Position 9 is the low byte of the group and 10 the item, so a well-formed answer for another
// parameter is not taken as detection.
INSTANTIATE_TEST_SUITE_P(OtherParameter, DetectionIgnores,
                         ::testing::Values(Spoil{"item 01", 10, 0x01}, Spoil{"group 08", 9, 0x08}));

class AnswerCheckDrops : public ResponseParserTest, public ::testing::WithParamInterface<Spoil> {};

TEST_P(AnswerCheckDrops, NothingDecodedNoWalkerStepped) {
    // A task that decodes values, so an empty slot shows the frame was dropped before decoding.
    state.LinkTask = TaskCode::AddressModeQuery;
    Receive(Spoiled(ModeAnswer, GetParam()));
    EXPECT_TRUE(ParamText(state.Params, Slot::ApplicationMode).isEmpty());
    EXPECT_EQ(NotifiedInAll(), 0);
    EXPECT_EQ(state.RxCount, 0);
}

INSTANTIATE_TEST_SUITE_P(BadHeaders, AnswerCheckDrops, ::testing::ValuesIn(BadHeaders));
// Position 11 holds the answer code; an echo of a read or write and code 0 are dropped like a bad
// header.
INSTANTIATE_TEST_SUITE_P(Echoes, AnswerCheckDrops,
                         ::testing::Values(Spoil{"echo of a read", 11, ReadCode},
                                           Spoil{"echo of a write", 11, WriteCode},
                                           Spoil{"answer code 0", 11, 0}));

// Every walker of the dispatch table is stepped by an answer under its own task code and by no
// other; only odd codes decode.
class DispatchTable : public ResponseParserTest, public ::testing::WithParamInterface<qint16> {};

TEST_P(DispatchTable, StepsOnlyItsWalker) {
    const qint16 task = GetParam();
    state.LinkTask = task;
    Receive(ModeAnswer);
    EXPECT_EQ(notified[task], 1);
    EXPECT_EQ(NotifiedInAll(), 1);
    // The same mode answer is sent under every task; whether it is decoded depends only on
    // AsksForValues for the task, and LinkTask is not changed.
    EXPECT_EQ(ParamText(state.Params, Slot::ApplicationMode),
              TaskCode::AsksForValues(task) ? u"GPRS大包传输"_s : QString());
    EXPECT_EQ(state.RxCount, 0);
    EXPECT_EQ(state.LinkTask, task);
}

INSTANTIATE_TEST_SUITE_P(Tasks, DispatchTable,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20));

TEST_F(ResponseParserTest, IdentityChangeShowsStatusAndStepsNobody) {
    state.LinkTask = TaskCode::IdentityChange;
    // The status byte A1 arrives as 161; the item 01 answer 00 2A fills IdentityAddress with 42,
    // and neither steps a walker.
    Receive(AnswerFrame(0x000D, 0x04, FromHex("A1")));
    EXPECT_EQ(statuses, std::vector<int>{161});
    Receive(AnswerFrame(0x000D, 0x01, FromHex("00 2A")));
    EXPECT_EQ(ParamText(state.Params, Slot::IdentityAddress), "42");
    EXPECT_EQ(NotifiedInAll(), 0);
}

TEST_F(ResponseParserTest, NoLinkIgnoresEverything) {
    state.LinkTask = TaskCode::NoLink;
    Receive(ModeAnswer);
    Receive(AnswerFrame(0x000D, 0x04, FromHex("A1")));
    Receive(ProbeAnswer);
    // An empty text table: no slot was filled by any of the three frames.
    EXPECT_EQ(ParamTexts(state.Params), TextTable{});
    EXPECT_EQ(NotifiedInAll(), 0);
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(detected + received, 0);
    EXPECT_EQ(state.LinkTask, TaskCode::NoLink);
}

TEST_F(ResponseParserTest, ParseWithoutNewBytesDoesNothing) {
    state.LinkTask = TaskCode::AddressModeWrite;
    Receive(ModeAnswer); // counted, not decoded; the bytes stay in the buffer
    state.LinkTask = TaskCode::AddressModeQuery;
    // A second parse with no new bytes, now under a task that decodes, must not decode the frame
    // left from the first one.
    parser.ParseResponse();
    EXPECT_TRUE(ParamText(state.Params, Slot::ApplicationMode).isEmpty());
    EXPECT_EQ(notified[TaskCode::AddressModeQuery], 0);
}

TEST_F(ResponseParserTest, OlderBytesBeyondTheFrameAreNotRead) {
    state.LinkTask = TaskCode::GprsChannelWrite;
    // The first frame leaves five value bytes behind; the second announces 05 but carries only
    // two, and its parse must not complete the domain from the older bytes, though the walker is
    // still stepped.
    Receive(AnswerFrame(0x0008, 0x04, FromHex("05 61 62 63 64 65")));
    state.LinkTask = TaskCode::GprsChannelQuery;
    Receive(AnswerFrame(0x0008, 0x04, FromHex("05 61 62")));
    EXPECT_EQ(ParamText(state.Params, Slot::MainDomain), QString());
    EXPECT_EQ(notified[TaskCode::GprsChannelQuery], 1);
}

TEST_F(ResponseParserTest, AnswerForAnotherParameterFillsItsOwnSlot) {
    // Decoding follows the group and item in the answer, not the parameter of the task in flight.
    state.LinkTask = TaskCode::SerialChannelQuery; // "000E00" in flight
    Receive(ModeAnswer);
    EXPECT_EQ(ParamText(state.Params, Slot::ApplicationMode), u"GPRS大包传输"_s);
    EXPECT_TRUE(ParamText(state.Params, Slot::SerialSetting).isEmpty());
    EXPECT_EQ(notified[TaskCode::SerialChannelQuery], 1);
}

// A walker may show a message box, whose event loop lets the next frame arrive: that frame must
// be gathered from position 0 and survive the end of this parse.
TEST_F(ResponseParserTest, BytesArrivingWhileAWalkerRunsStartTheirOwnFrame) {
    state.LinkTask = TaskCode::AddressModeQuery;
    // Connected after the fixture's own handler, so both run; RxCount is already 0 when the walker
    // runs, so the byte gathered here lands at position 0 and must still be there when the parse
    // returns.
    QObject::connect(&parser, &ResponseParser::ItemAnswered, [this] {
        EXPECT_EQ(state.RxCount, 0);
        state.GatherByte(0x4F);
    });
    Receive(ModeAnswer);
    EXPECT_EQ(state.RxCount, 1);
    EXPECT_EQ(state.RxBuffer[0], 0x4F);
}

TEST_F(ResponseParserTest, ConsoleTakesTheBytesAsUserData) {
    state.LinkTask = TaskCode::ConsoleReceive;
    // Under the console task the frame counts as user data and is not decoded, even though it is a
    // valid answer.
    Receive(ModeAnswer);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(state.RxCount, 0);
    EXPECT_TRUE(ParamText(state.Params, Slot::ApplicationMode).isEmpty());
    EXPECT_EQ(NotifiedInAll(), 0);
}

} // namespace
} // namespace mv47::test
