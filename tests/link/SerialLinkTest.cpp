/*
 * Tests SerialLink's framing and sending on a scripted port, driven entirely by a virtual clock.
 * Each test schedules arrivals at set times, advances the clock, then checks what reached the
 * parser. Incoming bytes collect until the line stays quiet for an interval derived from the baud
 * rate. At fast pace, they can instead be handed over a short guard after an answer whose length
 * is known. The fixture records frames by LinkTask: parsed answers during a write job, and raw
 * frames in console mode. Further tests cover send counts, prompts on failure, reopening with new
 * settings and losing the port.
 */
#include "link/SerialLink.h"

#include "link/LinkTexts.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedSerialPort.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ScriptedPrompts;
using test::ScriptedSerialPort;
using test::VirtualClock;

// A write answer of the module: marker, fixed word, identifier 000E00, answer code 3, two value
// bytes.
QByteArray Answer(quint8 item = 0x00) {
    // Fourteen bytes in all, so the framing cases that cut it into pieces of 4 expect frames of 4,
    // 4, 4 and 2 when every gap splits.
    const char bytes[] = {0x4F, 0x3F, 0x2F, 0x1F,       0x5F, 0x6F, 0x00,
                          0x04, 0x00, 0x0E, char(item), 0x03, 0x25, char(0x80)};
    return QByteArray(bytes, sizeof bytes);
}

// The link on a scripted port and the virtual clock. Frames handed to the parser are seen two
// ways: during a write job the walker records the frames that parsed as answers; in console
// mode the received-data hook records every frame with bytes.
class SerialLinkTest : public ::testing::Test {
protected:
    // Both hooks are attached before any test opens the port, so no frame the parser handles goes
    // unrecorded.
    void SetUp() override {
        QObject::connect(&parser, &ResponseParser::AnswerReceived,
                         [this](const QByteArray& frame) { answers << frame; });
        QObject::connect(&parser, &ResponseParser::UserDataReceived,
                         [this] { frames << state.ReceivedFrame(); });
        // A write job is the default, so frames take the answer path; console tests switch
        // LinkTask to ConsoleReceive before any data arrives.
        state.LinkTask = TaskCode::SerialChannelWrite;
    }

    void Open(const char* settings) {
        // On failure, ASSERT_TRUE only leaves this helper; the calling test is already marked
        // failed but keeps running.
        ASSERT_TRUE(link.OpenPort(PortAddress::Local(3), QString::fromLatin1(settings)));
    }

    // Members are built in declaration order, so clock, state, port, prompts and parser all exist
    // before the link that takes them by reference; moving the link above them would hand it
    // unbuilt objects.
    VirtualClock clock;
    SharedState state;
    ScriptedSerialPort port{clock};
    ScriptedPrompts prompts;
    ResponseParser parser{state};
    SerialLink link{state, port, clock, prompts, parser};
    QList<QByteArray> answers;
    QList<QByteArray> frames;
};

// --- Framing by silence ----------------------------------------------------------------------

struct FramingCase {
    const char* label;
    const char* settings;
    int gapMs;             // between pieces of 4 bytes of one 14-byte answer
    QList<int> frameSizes; // what the parser is handed

    // Lets gtest print a case by its label.
    friend void PrintTo(const FramingCase& c, std::ostream* out) { *out << c.label; }
};

class SerialLinkFramingTest : public SerialLinkTest,
                              public ::testing::WithParamInterface<FramingCase> {};

// The quiet interval is 300 ms at 1200, 200 ms at 2400 and 100 ms at 9600 and 115200. A 250 ms gap
// therefore joins the pieces at 1200 but splits them at 2400 and 9600. 150 ms at 2400 and 90 ms at
// 9600 stay under the interval, while 110 ms at 115200 exceeds it.
TEST_P(SerialLinkFramingTest, AFrameEndsWhenTheLineIsQuietForTheBaudRatesInterval) {
    const FramingCase& c = GetParam();
    // Console mode, so every frame is recorded with its bytes, not only those that parse as
    // answers.
    state.LinkTask = TaskCode::ConsoleReceive;
    Open(c.settings);
    port.ArriveInPieces(10, Answer(), 4, c.gapMs);

    // 5000 ms is far past the last piece plus the longest quiet interval.
    clock.Advance(5000);

    QList<int> sizes;
    for (const QByteArray& frame : frames)
        sizes << int(frame.size());
    EXPECT_EQ(sizes, c.frameSizes);
    // However the answer was split, the frames joined give it back whole and in order: no byte is
    // lost or doubled.
    EXPECT_EQ(frames.join(), Answer());
    EXPECT_EQ(state.RxCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, SerialLinkFramingTest,
    ::testing::Values(FramingCase{"gaps250at1200", "1200,N,8,1", 250, {14}},
                      FramingCase{"gaps250at2400", "2400,N,8,1", 250, {4, 4, 4, 2}},
                      FramingCase{"gaps150at2400", "2400,E,8,1", 150, {14}},
                      FramingCase{"gaps250at9600", "9600,N,8,1", 250, {4, 4, 4, 2}},
                      FramingCase{"gaps90at9600", "9600,N,8,1", 90, {14}},
                      FramingCase{"gaps110at115200", "115200,N,8,1", 110, {4, 4, 4, 2}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SerialLinkTest, AnAnswerSplitByAGapParsesOnlyItsFirstPiece) {
    Open("9600,N,8,1");
    // 12 bytes arrive at 10 ms and the last 2 at 260 ms. That 250 ms gap is longer than the 100 ms
    // quiet interval, so the 12 bytes reach the parser alone at 110 ms. The 2-byte tail is framed
    // separately and is not recorded as an answer.
    port.ArriveAfter(10, Answer().left(12));
    port.ArriveAfter(260, Answer().mid(12));

    clock.Advance(1000);

    EXPECT_EQ(answers, QList<QByteArray>{Answer().left(12)});
}

TEST_F(SerialLinkTest, TwoAnswersWithoutAQuietGapParseOnceAsTheFirst) {
    Open("9600,N,8,1");
    // The second answer starts 50 ms after the first, inside the 100 ms quiet interval, so both
    // form one 28-byte frame. Only one answer is recorded, and it begins with the first.
    port.ArriveAfter(10, Answer(0x00));
    port.ArriveAfter(60, Answer(0x01));

    clock.Advance(1000);

    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.first().startsWith(Answer(0x00)));
}

TEST_F(SerialLinkTest, TheFrameIsHandedOverOneQuietIntervalAfterTheLastByte) {
    Open("9600,N,8,1");
    port.ArriveAfter(10, Answer());

    // Arrival at 10 ms plus 100 ms of quiet puts the hand-over at 110 ms: nothing at 109, the
    // answer at 110.
    clock.Advance(109);
    EXPECT_TRUE(answers.isEmpty());
    clock.Advance(1);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(SerialLinkTest, ANotificationWithoutBytesParsesNothing) {
    Open("9600,N,8,1");
    // A receive notification with no bytes waiting builds no frame in a write job or in console
    // mode, and leaves the quiet timer unarmed.
    port.NotifyWithoutBytesAfter(10);
    clock.Advance(1000);
    EXPECT_TRUE(answers.isEmpty());

    state.LinkTask = TaskCode::ConsoleReceive;
    port.NotifyWithoutBytesAfter(10);
    clock.Advance(1000);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_FALSE(link.QuietTimer().IsArmed());
}

// 1100 bytes in pieces of 300, 20 ms apart: one frame, longer than the command buffer.
QByteArray ArriveFlood(ScriptedSerialPort& port, VirtualClock& clock) {
    QByteArray flood;
    // 1100 bytes in pieces of 300 at 10, 30, 50 and 70 ms, the last piece holding 200. Each 20 ms
    // gap is under the 100 ms quiet interval, so all of it is one frame.
    for (int i = 0; i < 1100; ++i)
        flood.append(char(i % 251));
    port.ArriveInPieces(10, flood, 300, 20);
    clock.Advance(1000);
    return flood;
}

TEST_F(SerialLinkTest, AConsoleFrameLongerThanTheCommandBufferArrivesWhole) {
    state.LinkTask = TaskCode::ConsoleReceive;
    Open("9600,N,8,1");
    const QByteArray flood = ArriveFlood(port, clock);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first(), flood);
    // In console mode the frame is handed on whole, even past RxBufferSize.
    EXPECT_EQ(state.RxCount, 0);
}

TEST_F(SerialLinkTest, AnAnswerLongerThanTheBufferKeepsItsFirstBytesUnchanged) {
    Open("9600,N,8,1");
    const QByteArray flood = ArriveFlood(port, clock);
    // The frame the parser looked at.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(state.RxBuffer.data()), RxBufferSize),
              flood.left(RxBufferSize));
    // RxCount is back at 0 once the oversized frame has been handled.
    EXPECT_EQ(state.RxCount, 0);
}

// --- Framing by length (fast pace) ----------------------------------------------------------

// The module's answer to a read of the main domain: a text of `length` characters.
QByteArray DomainAnswer(int length) {
    const char header[] = {0x4F, 0x3F, 0x2F, 0x1F, 0x5F, 0x6F, 0x00, 0x04, 0x00, 0x08, 0x04, 0x03};
    // Header, one length byte, then the text, so DomainAnswer(20) is 12 + 1 + 20 = 33 bytes.
    return QByteArray(header, sizeof header) + char(length) + QByteArray(length, 'a');
}

class SerialLinkFastTest : public SerialLinkTest {
protected:
    void SetUp() override {
        SerialLinkTest::SetUp();
        // Every fast-pace test runs at 9600, N,8,1, where the guard is 4 ms and the quiet interval
        // 100 ms.
        link.SetPace(LinkPace::Fast);
        Open("9600,N,8,1");
    }
    void SendRead(const char* id) { link.SendFrame(MakeReadCommand(QString::fromLatin1(id))); }
};

// When the link can tell the answer's length, the frame goes on once the 4 ms guard after its last
// byte runs out, at 14 ms. The length comes from the read sent, from a text's length byte, or from
// the write. Console data, and a read whose answer has no decoder, wait for the 100 ms quiet
// interval: 110 ms.
TEST_F(SerialLinkFastTest, AnAnswerOfKnownLengthIsHandedOnAfterTheGuardNotTheQuietInterval) {
    struct Case {
        const char* label;
        const char* command; // "" for console data
        QByteArray answer;
        int handedOnAtMs;
    };
    // A write is answered by the first 12 bytes of Answer().
    const QByteArray writeAnswer = Answer().left(12);
    const Case cases[] = {
        {"read of a word", "000E00", Answer(), 10 + 4},
        {"read of a text, by its length byte", "000804", DomainAnswer(30), 10 + 4},
        {"write", "w", writeAnswer, 10 + 4},
        {"console data", "", Answer(), 10 + 100},
        {"read of a parameter without a decoder", "000E00", Answer(0x77), 10 + 100},
    };
    for (const Case& c : cases) {
        answers.clear();
        const qint64 start = clock.Now();
        if (QByteArrayView(c.command) == "w")
            link.SendFrame(MakeWriteCommand(QStringLiteral("000F02"), QStringLiteral("0")));
        else if (*c.command)
            SendRead(c.command);
        else
            link.SendBytes("data");
        port.ArriveAfter(10, c.answer);
        // One millisecond before the expected hand-over, nothing has reached the parser.
        clock.Advance(c.handedOnAtMs - 1);
        EXPECT_TRUE(answers.isEmpty()) << c.label;
        clock.Advance(1);
        EXPECT_EQ(answers, QList<QByteArray>{c.answer}) << c.label;
        // Runs the clock to 1000 ms after this case's start, so the next case begins on a quiet
        // line with no timer left over.
        clock.Advance(1000 - (clock.Now() - start));
    }
}

TEST_F(SerialLinkFastTest, AByteWithinTheGuardFallsBackToSilenceAndNothingIsLost) {
    SendRead("000E00");
    // The answer is complete at 10 ms, and an extra byte comes at 13 ms, inside the guard that
    // would end at 14. The link falls back to silence framing and hands over at 13 + 100 = 113 ms,
    // with the extra byte still in the frame.
    port.ArriveAfter(10, Answer());
    port.ArriveAfter(13, "\x55");

    clock.Advance(112);
    EXPECT_TRUE(answers.isEmpty());
    clock.Advance(1);
    EXPECT_EQ(answers, QList<QByteArray>{Answer() + "\x55"});
}

TEST_F(SerialLinkFastTest, AnAnswerSplitInTwoHalvesIsParsedWhole) {
    SendRead("000804");
    const QByteArray answer = DomainAnswer(20);
    // 16 bytes at 10 ms and the other 17 at 50 ms. The 40 ms gap is inside the quiet interval, so
    // the frame stays open. Once all 33 bytes are in, the guard ends at 54 ms.
    port.ArriveAfter(10, answer.left(16));
    port.ArriveAfter(50, answer.mid(16));

    clock.Advance(53);
    EXPECT_TRUE(answers.isEmpty());
    clock.Advance(1);
    EXPECT_EQ(answers, QList<QByteArray>{answer});
}

TEST_F(SerialLinkFastTest, AnEchoOfTheCommandIsFramedBySilenceWithTheAnswerBehindIt) {
    SendRead("000E00");
    const QByteArray echo = MakeReadCommand(QStringLiteral("000E00")).Bytes();
    // The echo of the command, then the answer 1 ms later with no quiet between them.
    port.ArriveAfter(10, echo);
    port.ArriveAfter(11, Answer());

    clock.Advance(200);

    // As at the standard pace: one frame, which the parser drops as an echo.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(state.RxCount, 0);
}

TEST_F(SerialLinkFastTest, TheGuardIsThreeAndAHalfCharacterTimesAtTheLinesRate) {
    // 3.5 character times rounded up to whole ms. At 9600 N,8,1 a character is 10 bits, about 1.04
    // ms, so 3.65 becomes 4. Even parity makes it 11 bits, so 4.01 becomes 5. At 1200, 29.2
    // becomes 30, and at 115200, 0.30 becomes 1.
    const std::pair<const char*, int> cases[] = {
        {"9600,N,8,1", 4}, {"9600,E,8,1", 5}, {"1200,N,8,1", 30}, {"115200,N,8,1", 1}};
    for (const auto& [settings, guard] : cases) {
        // Each case reopens the port, which recomputes the guard from the new settings.
        Open(settings);
        EXPECT_EQ(link.GuardTimer().Interval().count(), guard) << settings;
    }
}

// --- Sending ---------------------------------------------------------------------------------

TEST_F(SerialLinkTest, SendingOnAClosedPortSendsNothingAndSaysNothing) {
    // The port was never opened: neither kind of send writes anything or shows a prompt.
    link.SendFrame(MakeReadCommand(QStringLiteral("000E00")));
    link.SendBytes("data");
    EXPECT_TRUE(port.written.isEmpty());
    EXPECT_TRUE(prompts.shown.empty());
}

struct CountCase {
    int count;
    bool sent;

    friend void PrintTo(const CountCase& c, std::ostream* out) { *out << "count " << c.count; }
};

class SerialLinkCountTest : public SerialLinkTest,
                            public ::testing::WithParamInterface<CountCase> {};

TEST_P(SerialLinkCountTest, SendsExactlyCountBytesOrSaysTheSendFailed) {
    Open("9600,N,8,1");
    // Bytes 1, 2, 3 and so on, so the written bytes show exactly which prefix went out.
    FrameBuffer buffer{};
    for (int i = 0; i < FrameBufferSize; ++i)
        buffer[i] = quint8(i + 1);

    link.SendFrame(buffer, GetParam().count);

    if (GetParam().sent) {
        ASSERT_EQ(port.written.size(), 1);
        EXPECT_EQ(port.written.first(),
                  QByteArray(reinterpret_cast<const char*>(buffer.data()), GetParam().count));
        EXPECT_TRUE(prompts.shown.empty());
    } else {
        EXPECT_TRUE(port.written.isEmpty());
        EXPECT_EQ(prompts.Messages(), QStringList{LinkTexts::SendFailed});
    }
}

// Counts 1 to 101 are written as given. 0, -1 and 102 are refused with SendFailed and nothing is
// written.
INSTANTIATE_TEST_SUITE_P(Counts, SerialLinkCountTest,
                         ::testing::Values(CountCase{1, true}, CountCase{12, true},
                                           CountCase{101, true}, CountCase{0, false},
                                           CountCase{-1, false}, CountCase{102, false}));

TEST_F(SerialLinkTest, AnImpossibleCountIsReportedEvenWhenThePortIsClosed) {
    // The count is checked before the open state. Count 0 on a closed port still prompts
    // SendFailed, while a valid send on a closed port stays silent.
    link.SendFrame(FrameBuffer{}, 0);
    EXPECT_EQ(prompts.Messages(), QStringList{LinkTexts::SendFailed});
}

TEST_F(SerialLinkTest, APortFailingOnOutputSaysTheSendFailed) {
    Open("9600,N,8,1");
    // The port opens but fails every write.
    port.failWrites = true;
    link.SendFrame(MakeReadCommand(QStringLiteral("000E00")));
    EXPECT_EQ(prompts.Messages(), QStringList{LinkTexts::SendFailed});
}

// --- Opening ---------------------------------------------------------------------------------

TEST_F(SerialLinkTest, TheQuietIntervalIsZeroUntilThePortIsOpened) {
    EXPECT_EQ(link.QuietTimer().Interval(), 0ms);
}

TEST_F(SerialLinkTest, OpeningSetsTheQuietIntervalFromTheBaudRateAndReopensThePort) {
    // Quiet interval by rate: 300 ms at 1200, 200 ms at 2400, 100 ms at 4800 and above; parity and
    // stop bits leave it unchanged in these cases.
    const std::pair<const char*, int> cases[] = {{"9600,N,8,1", 100},   {"1200,N,8,1", 300},
                                                 {"2400,E,8,2", 200},   {"4800,O,8,1", 100},
                                                 {"115200,N,8,2", 100}, {"1200,E,8,1", 300}};
    int opened = 0;
    for (const auto& [settings, interval] : cases) {
        Open(settings);
        ++opened;
        EXPECT_EQ(link.QuietTimer().Interval().count(), interval) << settings;
        EXPECT_EQ(port.lastSettings, QString::fromLatin1(settings));
        // Each open after the first closes the port before reopening, so closes trail opens by
        // one.
        EXPECT_EQ(port.openCount, opened);
        EXPECT_EQ(port.closeCount, opened - 1);
    }
    // Address and settings are those of the last open.
    EXPECT_EQ(link.Address(), PortAddress::Local(3));
    EXPECT_EQ(link.Settings(), QStringLiteral("1200,E,8,1"));
}

TEST_F(SerialLinkTest, AfterChangingTo1200BaudSlowAnswersAreStillOneFrame) {
    Open("9600,N,8,1");
    Open("1200,N,8,1");
    // Two pieces of 7 bytes, 250 ms apart, which is below the 300 ms interval at 1200, so one
    // frame. The 100 ms interval of the earlier 9600 setting would have split it.
    port.ArriveInPieces(10, Answer(), 7, 250);

    clock.Advance(2000);

    EXPECT_EQ(answers, QList<QByteArray>{Answer()});
}

TEST_F(SerialLinkTest, AFailedOpenLeavesThePortClosedWithTheNewInterval) {
    Open("9600,N,8,1");
    // A refused open still sets the new rate's interval (200 ms for 2400) and leaves the link
    // closed, the earlier port included.
    port.refuseOpen = true;
    EXPECT_FALSE(link.OpenPort(PortAddress::Local(4), QStringLiteral("2400,N,8,1")));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.QuietTimer().Interval(), 200ms);
}

// --- Losing the port -------------------------------------------------------------------------

TEST_F(SerialLinkTest, AfterThePortIsLostSendsGoNowhereAndTheLinkCanReopen) {
    Open("9600,N,8,1");
    // Five bytes arrive and the clock stops at 30 ms, before their quiet interval ends. The port
    // is then lost with that partial frame pending.
    port.ArriveAfter(10, Answer().left(5));
    clock.Advance(20);
    port.Unplug();
    // Bytes arranged after the loss never reach the parser.
    port.ArriveAfter(10, Answer());

    // Sends on a lost port write nothing and, unlike a failing write, raise no prompt.
    link.SendFrame(MakeReadCommand(QStringLiteral("000E00")));
    link.SendBytes("data");
    clock.Advance(1000);

    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(port.written.isEmpty());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(answers.isEmpty());

    // Reopening restores receiving and framing.
    Open("9600,N,8,1");
    port.ArriveAfter(10, Answer());
    clock.Advance(1000);
    EXPECT_EQ(answers, QList<QByteArray>{Answer()});
}

} // namespace
} // namespace mv47
