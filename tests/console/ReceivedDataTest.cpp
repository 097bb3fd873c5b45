/*
 * Checks how the test console shows a received frame: a ConsoleRig gathers the frame's bytes into
 * the shared state as the serial link would and runs the response parser, whose output the console
 * logs and splits into the receive boxes by the stored mode and passive setting. The table test
 * compares the log entry and the passive address (Text9), identity (Text7), phone (Text5), kind
 * (Combo2) and data (Text3) boxes with what each case expects, an unset field meaning the box is
 * left as it was. Further tests cover stale buffer bytes, long and oversized frames, frames
 * arriving in pieces, row layout and which console the parser feeds.
 */
#include "ConsoleRig.h"
#include "console/ReadableText.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// The receive boxes before a frame arrives; a box the frame leaves alone keeps these.
const QString PassiveBefore = QStringLiteral("1");
// Text7 and Text9 are not filled in by the test, so these equal the texts the console opens them
// with; the phone and data boxes are set by the test to texts no frame here produces, so any
// change the parser makes shows.
const QString IdentityBefore = QStringLiteral("1");
const QString PhoneBefore = QStringLiteral("phone");
const QString DataBefore = QStringLiteral("data");

// One receive case, with setters that chain like the send cases; the Option2 format is chosen
// before the frame arrives, so both the data box and the readable part of the log use it.
struct ReceiveCase {
    const char* name;
    QString mode;
    bool passive = false;
    const char* frame = "";
    int format = 0;                         // Option2: 0 HEX, 1 ANSI, 2 Unicode
    QString kindBefore;                     // Combo2's entry before the frame; empty: as arranged
    QString passiveAddress = PassiveBefore; // Text9 after the frame
    QString identity = IdentityBefore;      // Text7
    QString phone = PhoneBefore;            // Text5
    QString kind;                           // Combo2; empty: kindBefore
    QString data = DataBefore;              // Text3

    ReceiveCase(const char* caseName, const QString& modeName, bool passiveModule = false)
        : name(caseName), mode(modeName), passive(passiveModule) {}
    ReceiveCase& Frame(const char* spacedHex) { return frame = spacedHex, *this; }
    ReceiveCase& As(int option) { return format = option, *this; }
    ReceiveCase& KindBefore(const QString& entry) { return kindBefore = entry, *this; }
    ReceiveCase& PassiveAddress(const QString& text) { return passiveAddress = text, *this; }
    ReceiveCase& Identity(const QString& text) { return identity = text, *this; }
    ReceiveCase& Phone(const QString& text) { return phone = text, *this; }
    ReceiveCase& Kind(const QString& entry) { return kind = entry, *this; }
    ReceiveCase& Data(const QString& text) { return data = text, *this; }
};

void PrintTo(const ReceiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceivedFrame : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceivedFrame, IsLoggedAndTakenApartByTheModuleSettings) {
    const ReceiveCase& c = GetParam();
    ConsoleRig rig(c.mode, c.passive);
    rig.Edit("Text5")->setText(PhoneBefore);
    rig.Edit("Text3")->setText(DataBefore);
    if (!c.kindBefore.isEmpty())
        rig.List("Combo2")->setCurrentText(c.kindBefore);
    // The kind is read after any preset, so a case that expects no change compares with the entry
    // actually there.
    const QString kindBefore = rig.List("Combo2")->currentText();
    // The representation is chosen before the frame so the data box is filled in it as the frame
    // is parsed.
    rig.ShowReceivedAs(c.format);

    rig.Receive(Bytes(c.frame));

    // The log entry always shows the frame whole, whatever part of it reaches the data box.
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00.000)："_s + QString::fromLatin1(c.frame) + u"  |"_s +
                                 ReadableText(Bytes(c.frame), TextFormat(c.format)) + u'|');
    EXPECT_EQ(rig.Edit("Text9")->text(), c.passiveAddress);
    EXPECT_EQ(rig.Edit("Text7")->text(), c.identity);
    EXPECT_EQ(rig.Edit("Text5")->text(), c.phone);
    EXPECT_EQ(rig.List("Combo2")->currentText(), c.kind.isEmpty() ? kindBefore : c.kind);
    EXPECT_EQ(rig.Edit("Text3")->text(), c.data);
}

// Worked cases: in passive frames the address is the two bytes after the first, 00 07 giving 7 and
// 01 00 giving 256; with no mode stored the passive length 00 01 keeps only 41 of 41 42. A GPRS
// format frame of only D8 01 changes no box, while D8 01 00 clears the data box but keeps the
// identity. In large packets identity 00 07 gives 7 and length 00 02 keeps 41 42 of three bytes.
// The SMS phone 01 39 12 34 56 78 shows as 13912345678 without its leading 0, while 1A BC DE F0 12
// 34 keeps all twelve digits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReceivedFrame,
    ::testing::Values(
        ReceiveCase("TransparentHex", GprsTransparentReturn).Frame("41 42 43").Data("41 42 43"),
        ReceiveCase("TransparentAnsi", SmsTransparent).Frame("41 42 43").As(1).Data("ABC"),
        ReceiveCase("AnsiChinese", GprsTransparentFixed).Frame("41 D6 D0").As(1).Data(u"A中"_s),
        ReceiveCase("UnicodeOddByteLeftOut", GprsTransparentSmart)
            .Frame("00 41 00")
            .As(2)
            .Data("A"),
        ReceiveCase("UnicodeSingleByteAsHex", GprsTransparentSmart2).Frame("41").As(2).Data("41"),
        ReceiveCase("UnicodeChinese", GprsTransparentReturn)
            .Frame("00 41 4E 2D")
            .As(2)
            .Data(u"A中"_s),
        // Passive header: the declared length does not limit transparent data.
        ReceiveCase("PassiveTransparent", GprsTransparentReturn, true)
            .Frame("24 00 07 00 01 31 32")
            .PassiveAddress("7")
            .Data("31 32"),
        ReceiveCase("PassiveEmptyAnswer", GprsTransparentReturn, true)
            .Frame("24 00 07 00 00")
            .Data("24 00 07 00 00"),
        ReceiveCase("PassiveHeaderCut", GprsTransparentReturn, true)
            .Frame("24 01 00")
            .PassiveAddress("256")
            .Data(""),
        ReceiveCase("PassiveAddressCut", GprsTransparentReturn, true).Frame("24 01").Data(""),
        ReceiveCase("PassiveOtherModeLength", QString(), true)
            .Frame("24 00 03 00 01 41 42")
            .PassiveAddress("3")
            .Data("41"),
        ReceiveCase("PassiveOtherModeLengthBeyondFrame", QString(), true)
            .Frame("24 00 03 00 09 41")
            .PassiveAddress("3")
            .Data("41"),
        ReceiveCase("ActiveOtherModeShowsNoData", QString()).Frame("41 42").Data(""),
        // GPRS format and large packets
        ReceiveCase("GprsFormat", GprsFormatMode)
            .Frame("D8 01 01 2C 00 00 00 03 41 42 43")
            .Identity("300")
            .Data("41 42 43"),
        ReceiveCase("GprsFormatBareHeader", GprsFormatMode).Frame("D8 01"),
        ReceiveCase("GprsFormatLengthBeyondFrame", GprsFormatMode)
            .Frame("D8 01 00 09 FF FF FF FF 41")
            .Identity("9")
            .Data("41"),
        ReceiveCase("GprsFormatCutInTheLength", GprsFormatMode)
            .Frame("D8 01 00 09 00 00")
            .Identity("9")
            .Data(""),
        ReceiveCase("GprsFormatCutInTheIdentity", GprsFormatMode).Frame("D8 01 00").Data(""),
        ReceiveCase("PassiveGprsFormat", GprsFormatMode, true)
            .Frame("24 00 02 00 03 D8 01 01 2C 00 00 00 03 31 32 33")
            .PassiveAddress("2")
            .Identity("300")
            .Data("31 32 33"),
        ReceiveCase("PassiveGprsFormatBareHeader", GprsFormatMode, true)
            .Frame("24 00 02 00 00 D8 01")
            .PassiveAddress("2"),
        ReceiveCase("GprsLargePacketLengthShorterThanFrame", GprsLargePacketMode)
            .Frame("D7 01 00 07 00 02 41 42 43")
            .Identity("7")
            .Data("41 42"),
        ReceiveCase("GprsLargePacketLengthBeyondFrame", GprsLargePacketMode)
            .Frame("D7 01 00 07 00 09 41 42")
            .Identity("7")
            .Data("41 42"),
        // SMS format
        ReceiveCase("Sms7Bit", SmsFormatMode)
            .Frame("D9 00 01 39 12 34 56 78 00 02 41 42")
            .KindBefore(Sms8BitKind)
            .Kind(Sms7BitKind)
            .Phone("13912345678")
            .Data("41 42"),
        ReceiveCase("Sms8Bit", SmsFormatMode)
            .Frame("D8 00 01 39 12 34 56 78 00 02 41 42")
            .Kind(Sms8BitKind)
            .Phone("13912345678")
            .Data("41 42"),
        ReceiveCase("SmsOtherMarkerKeepsTheKind", SmsFormatMode)
            .Frame("00 00 01 39 12 34 56 78 00 02 41 42")
            .KindBefore(Sms8BitKind)
            .Phone("13912345678")
            .Data("41 42"),
        ReceiveCase("SmsPhoneOfHexDigits", SmsFormatMode)
            .Frame("D9 00 1A BC DE F0 12 34 00 00")
            .Phone("1ABCDEF01234")
            .Data(""),
        ReceiveCase("SmsCutInThePhone", SmsFormatMode)
            .Frame("D8 00 01 39 12")
            .Kind(Sms8BitKind)
            .Data(""),
        // Coexisting modes
        ReceiveCase("CoexistTransparentGprsData", CoexistTransparentMode)
            .Frame("41 42")
            .KindBefore(Sms8BitKind)
            .Data("41 42"),
        ReceiveCase("CoexistTransparentSms", CoexistTransparentMode)
            .Frame("D8 00 01 39 12 34 56 78 00 01 41 42")
            .Kind(Sms8BitKind)
            .Phone("13912345678")
            .Data("41"),
        ReceiveCase("CoexistFormatGprs", CoexistFormatMode)
            .Frame("D7 01 00 05 00 01 41")
            .KindBefore(Sms8BitKind)
            .Kind(GprsFormatKind)
            .Identity("5")
            .Data("41"),
        ReceiveCase("CoexistFormatGprsBareHeader", CoexistFormatMode)
            .Frame("D7 01")
            .KindBefore(Sms7BitKind)
            .Kind(GprsFormatKind),
        ReceiveCase("CoexistFormatSms", CoexistFormatMode)
            .Frame("D9 00 01 39 12 34 56 78 00 01 41")
            .Kind(Sms7BitKind)
            .Phone("13912345678")
            .Data("41"),
        ReceiveCase("CoexistFormatOtherMarkerIsSms", CoexistFormatMode)
            .Frame("00 00 01 39 12 34 56 78 00 01 41")
            .Phone("13912345678")
            .Data("41")),
    [](const auto& info) { return std::string(info.param.name); });

// Only the bytes of the frame count: a shorter frame after a longer one shows nothing of the
// longer one's bytes still in the receive buffer.
TEST(ReceivedData, NeverShowsBytesOfAnEarlierFrame) {
    ConsoleRig rig(GprsLargePacketMode);
    // The first frame leaves 41 42 43 44 in the receive buffer; the second declares four data
    // bytes but carries only 45, and only that byte may show, with identity 8 from its own header.
    rig.Receive(Bytes("D7 01 00 07 00 04 41 42 43 44"));
    rig.Receive(Bytes("D7 01 00 08 00 04 45"));
    EXPECT_EQ(rig.Edit("Text3")->text(), QStringLiteral("45"));
    EXPECT_EQ(rig.Edit("Text7")->text(), QStringLiteral("8"));
}

// A reply longer than the command buffer is shown whole, every byte as it came.
TEST(ReceivedData, ALongFrameIsShownWhole) {
    ConsoleRig rig;
    QByteArray frame;
    // 4096 bytes running 00 to FF sixteen times; every one reaches the data box as spaced hex and
    // the record counts 4096 received.
    for (int i = 0; i < 4096; ++i)
        frame.append(char(i % 256));
    rig.Receive(frame);
    EXPECT_EQ(rig.Edit("Text3")->text().toStdString(), SpacedHexOf(frame));
    EXPECT_EQ(rig.console->Record().ReceivedBytes(), 4096);
}

// Past the largest frame the module passes on, the rest is dropped and the entry says so.
TEST(ReceivedData, BytesPastTheLargestFrameAreCutAndMarked) {
    ConsoleRig rig;
    // Ten bytes past ConsoleRxBufferSize N: the data box shows N bytes as "41" joined by single
    // spaces, 2N + (N − 1) = 3N − 1 characters, and the record counts N bytes.
    const QByteArray frame(ConsoleRxBufferSize + 10, 'A');
    rig.Receive(frame);
    EXPECT_EQ(rig.Edit("Text3")->text().size(), 3 * ConsoleRxBufferSize - 1);
    EXPECT_EQ(rig.console->Record().ReceivedBytes(), ConsoleRxBufferSize);
    // After the cut frame a second one arrives; the record's file text then holds the cut entry
    // with its truncation mark, and the log begins with the new frame's entry in full.
    rig.Receive(Bytes("42"));
    EXPECT_TRUE(rig.console->Record().FileText({}).contains(u"AAA……（已截断）\n"_s));
    EXPECT_TRUE(rig.LogText().startsWith(u"接收(12:00:00.000)：42  |B|\r\n"_s))
        << "the next one whole";
}

TEST(ReceivedData, AFrameThatArrivesInPiecesIsShownOnceTheLineIsQuiet) {
    ConsoleRig rig;
    // The link is handed to the console by hand, as after a send, so the parser passes the
    // gathered bytes to it.
    rig.state.LinkTask = TaskCode::ConsoleReceive;
    rig.port.SetPieces(1, 5);
    // The three bytes reach the simulated port in pieces; after 50 ms of virtual time the line is
    // not yet quiet and nothing is logged, and by 250 ms the pieces are logged once as one frame.
    rig.port.InjectAfter(0, Bytes("31 32 33"));
    rig.clock.Advance(50);
    EXPECT_TRUE(rig.LogText().isEmpty());
    rig.clock.Advance(200);
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00.000)：31 32 33  |123|"_s);
    EXPECT_EQ(rig.Edit("Text3")->text(), QStringLiteral("31 32 33"));
}

// Choosing the kind of a received frame also arranges the receive side's rows.
TEST(ReceivedData, TheReceivedKindArrangesTheReceiveRows) {
    ConsoleRig rig(CoexistFormatMode);
    // In coexist format mode the phone row starts hidden; an SMS frame sets the receive kind,
    // which shows Text5 and hides Text7.
    ASSERT_FALSE(rig.Shown("Text5"));
    rig.Receive(Bytes("D9 00 01 39 12 34 56 78 00 01 41"));
    EXPECT_TRUE(rig.Shown("Text5"));
    EXPECT_FALSE(rig.Shown("Text7"));
    EXPECT_FALSE(rig.Shown("Text4")) << "the send side keeps its rows";
}

TEST(ReceivedData, OnlyWhileTheConsoleIsTheLinksTask) {
    ConsoleRig rig;
    // With the link only Connected, a byte gathered and parsed as usual produces no log entry.
    rig.state.LinkTask = TaskCode::Connected;
    rig.state.GatherByte(0x41);
    rig.parser.ParseResponse();
    EXPECT_TRUE(rig.LogText().isEmpty());
}

TEST(ReceivedData, ANewConsoleStaysTheParsersDisplayWhenAnOlderOneGoes) {
    ConsoleRig rig;
    // The rig's QPointer moves to a new console before the older one is deleted; the older one's
    // destruction must not cut the new one off from the parser.
    auto* older = rig.console.data();
    rig.console = new TestConsole(rig.services);
    delete older;
    rig.Receive(Bytes("41"));
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00.000)：41  |A|"_s);
}

TEST(ReceivedData, AClosedConsoleIsNoLongerTheParsersDisplay) {
    ConsoleRig rig;
    rig.console->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(rig.console.isNull());
    // Nothing listens to the parser's user data any more.
    EXPECT_FALSE(
        QObject::disconnect(&rig.parser, &ResponseParser::UserDataReceived, nullptr, nullptr));
    rig.Receive(Bytes("41")); // nothing to show it, nothing breaks
}

} // namespace
} // namespace mv47::test
