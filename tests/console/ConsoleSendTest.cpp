/*
 * Checks how the test console builds and sends a frame from the module's stored mode and passive
 * setting, the Combo1 kind and the send boxes, and what it refuses. Each table case makes a rig
 * with that mode, fills the identity (Text6), phone (Text4) and passive address (Text8) boxes and
 * sends through the rig's Send; it then compares the single port write, the link task, the prompts
 * and the log entry. Further tests cover the send buffer limit, log trimming, a closed port,
 * halting a running job and the passive poll button Command3.
 */
#include "ConsoleRig.h"
#include "console/ConsolePayload.h"
#include "console/ReadableText.h"

#include "support/RecordingJob.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// One send case, built by chaining setters on a name, mode and passive flag; the box texts keep
// defaults that the sending cases rely on unless a case overrides them.
struct SendCase {
    const char* name;
    QString mode;
    bool passive = false;
    QString kind;   // Combo1's entry; empty: as arranged
    int format = 0; // 0 HEX, 1 ANSI, 2 Unicode
    QString text;
    QString identity = QStringLiteral("1");
    QString phone = QStringLiteral("13912345678");
    QString passiveAddress = QStringLiteral("1");
    // An empty frame means the case expects no write, the link left as it was and an empty log.
    const char* frame = ""; // spaced hex; empty: nothing sent
    QString message;        // the message shown instead, if any

    SendCase(const char* caseName, const QString& modeName, bool passiveModule = false)
        : name(caseName), mode(modeName), passive(passiveModule) {}
    // Each setter assigns through the comma operator and then returns the case itself, so calls
    // chain.
    SendCase& Kind(const QString& entry) { return kind = entry, *this; }
    SendCase& Hex(const QString& input) { return format = 0, text = input, *this; }
    SendCase& Ansi(const QString& input) { return format = 1, text = input, *this; }
    SendCase& Unicode(const QString& input) { return format = 2, text = input, *this; }
    SendCase& Identity(const QString& box) { return identity = box, *this; }
    SendCase& Phone(const QString& box) { return phone = box, *this; }
    SendCase& PassiveAddress(const QString& box) { return passiveAddress = box, *this; }
    SendCase& Sends(const char* spacedHex) { return frame = spacedHex, *this; }
    SendCase& Says(const QString& text) { return message = text, *this; }
};

void PrintTo(const SendCase& c, std::ostream* os) {
    *os << c.name;
}

class SendFrame : public ::testing::TestWithParam<SendCase> {};

// The frame goes out as one write, the link serves the console from then on and the frame is
// logged; a refused frame changes nothing but the message.
TEST_P(SendFrame, IsBuiltFromTheModeAndTheSendBoxes) {
    const SendCase& c = GetParam();
    // The rig stores the mode and passive setting before it opens the console, so the console is
    // built against them.
    ConsoleRig rig(c.mode, c.passive);
    if (!c.kind.isEmpty())
        rig.List("Combo1")->setCurrentText(c.kind);
    rig.Edit("Text6")->setText(c.identity);
    rig.Edit("Text4")->setText(c.phone);
    rig.Edit("Text8")->setText(c.passiveAddress);

    rig.Send(c.text, c.format);

    const QByteArray expected = Bytes(c.frame);
    EXPECT_EQ(rig.prompts.Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // For a case with nothing to send the checks stop here: no write, the link still Connected
    // rather than handed to the console, and no log entry.
    if (expected.isEmpty()) {
        EXPECT_TRUE(rig.port.Written().isEmpty());
        EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
        EXPECT_EQ(rig.LogText(), QString());
        return;
    }
    ASSERT_EQ(rig.port.Written().size(), 1);
    EXPECT_EQ(SpacedHexOf(rig.port.Written().front()), SpacedHexOf(expected));
    // After a send the link task is ConsoleReceive, so replies are passed to the console; the log
    // entry is the virtual clock's time, the frame's spaced hex, then its readable text between
    // bars.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::ConsoleReceive);
    EXPECT_EQ(rig.LogText(), u"发送(12:00:00.000)："_s + QString::fromLatin1(c.frame) + u"  |"_s +
                                 ReadableText(expected, TextFormat::Hex) + u'|');
}

// Worked cases: "1:2 abc" splits at the colon and blank into 1, 2 and abc, giving 01 02, then AB
// and 0C for the odd last digit; identity 300 is 0x012C and goes out as 01 2C, 65535 as FF FF,
// while 65536 is refused; passive address 4660 is 0x1234 and goes out high byte first as 12 34;
// the phone 13912345678 becomes 01 39 12 34 56 78 with a leading 0 nibble, and ten digits are
// refused as too short; GPRS format with empty data still sends its eight header bytes.
INSTANTIATE_TEST_SUITE_P(
    Modes, SendFrame,
    ::testing::Values(
        SendCase("TransparentHex", GprsTransparentReturn).Hex("31 32 33").Sends("31 32 33"),
        SendCase("HexGroupsAndColons", GprsTransparentFixed).Hex("1:2 abc").Sends("01 02 AB 0C"),
        SendCase("Ansi", GprsTransparentSmart).Ansi(u"A中"_s).Sends("41 D6 D0"),
        SendCase("Unicode", GprsTransparentSmart2).Unicode(u"A中"_s).Sends("00 41 4E 2D"),
        SendCase("NoModeInTheStore", QString()).Hex("41").Sends("41"),
        SendCase("Passive", SmsTransparent, true).Hex("41").Sends("24 00 01 57 00 01 41"),
        SendCase("PassiveAddressBigEndian", GprsTransparentReturn, true)
            .Hex("41 42")
            .PassiveAddress("4660")
            .Sends("24 12 34 57 00 02 41 42"),
        SendCase("GprsFormat", GprsFormatMode)
            .Hex("31 32 33")
            .Identity("300")
            .Sends("D8 01 01 2C 00 00 00 03 31 32 33"),
        SendCase("GprsFormatWithoutData", GprsFormatMode).Hex("").Sends("D8 01 00 01 00 00 00 00"),
        SendCase("PassiveGprsFormat", GprsFormatMode, true)
            .Hex("41")
            .Identity("7")
            .PassiveAddress("2")
            .Sends("24 00 02 57 00 01 D8 01 00 07 00 00 00 01 41"),
        SendCase("GprsLargePacket", GprsLargePacketMode)
            .Hex("41")
            .Identity("65535")
            .Sends("D7 01 FF FF 00 01 41"),
        SendCase("Sms7Bit", SmsFormatMode)
            .Kind(Sms7BitKind)
            .Hex("41 42")
            .Sends("D9 01 01 39 12 34 56 78 00 02 41 42"),
        SendCase("Sms8Bit", SmsFormatMode)
            .Kind(Sms8BitKind)
            .Hex("41")
            .Sends("D8 01 01 39 12 34 56 78 00 01 41"),
        SendCase("CoexistTransparentGprs", CoexistTransparentMode)
            .Kind(GprsTransparentKind)
            .Hex("41")
            .Phone("")
            .Sends("41"),
        SendCase("CoexistTransparentSms", CoexistTransparentMode)
            .Kind(Sms7BitKind)
            .Hex("41")
            .Sends("D9 01 01 39 12 34 56 78 00 01 41"),
        SendCase("CoexistFormatGprs", CoexistFormatMode)
            .Kind(GprsFormatKind)
            .Hex("41")
            .Identity("7")
            .Sends("D7 01 00 07 00 01 41"),
        SendCase("CoexistFormatSms", CoexistFormatMode)
            .Kind(Sms8BitKind)
            .Hex("41")
            .Sends("D8 01 01 39 12 34 56 78 00 01 41"),
        SendCase("PhoneOfHexLetters", SmsFormatMode)
            .Kind(Sms7BitKind)
            .Hex("41")
            .Phone("abcdef01234")
            .Sends("D9 01 0A BC DE F0 12 34 00 01 41"),
        // Empty input: transparent data sends nothing, a header goes out alone.
        SendCase("EmptyHexActive", GprsTransparentReturn).Hex(""),
        SendCase("EmptyAnsiActive", GprsTransparentReturn).Ansi(""),
        SendCase("BlanksOnlyActive", GprsTransparentReturn).Hex(" : "),
        SendCase("EmptyHexPassive", GprsTransparentReturn, true).Hex("").Sends("24 00 01 57 00 00"),
        SendCase("EmptyUnicode", GprsTransparentReturn).Unicode("").Says(SendConvertFailed),
        // Refused
        SendCase("HexGroupNotHex", GprsTransparentReturn).Hex("1G").Says(SendProcessFailed),
        SendCase("HexTab", GprsTransparentReturn).Hex("41\t42").Says(SendProcessFailed),
        SendCase("PhoneOfTenDigits", SmsFormatMode)
            .Kind(Sms7BitKind)
            .Hex("41")
            .Phone("1391234567")
            .Says(PhoneTooShort),
        SendCase("PhoneNotHex", CoexistFormatMode)
            .Kind(Sms8BitKind)
            .Hex("41")
            .Phone("1391234567X")
            .Says(SendFailed),
        SendCase("IdentityAbove65535", GprsFormatMode).Hex("41").Identity("65536").Says(SendFailed),
        SendCase("IdentityEmpty", GprsLargePacketMode).Hex("41").Identity("").Says(SendFailed),
        SendCase("IdentityNegative", CoexistFormatMode)
            .Kind(GprsFormatKind)
            .Hex("41")
            .Identity("-1")
            .Says(SendFailed),
        SendCase("PassiveAddressNotANumber", GprsTransparentReturn, true)
            .Hex("41")
            .PassiveAddress("abc")
            .Says(SendFailed)),
    [](const auto& info) { return std::string(info.param.name); });

// The send buffer holds 30001 bytes: header and payload together must fit.
TEST(SendLimit, AFrameOfTheWholeBufferGoesOutAndOneByteMoreIsRefused) {
    // With all-A hex text, 2 × SendBufferSize characters make exactly SendBufferSize bytes of AA,
    // which fill the buffer and go out; two characters more make one byte more, which is refused
    // with the convert-failed message and no write.
    ConsoleRig transparent;
    transparent.Send(QString(2 * SendBufferSize, u'A'));
    ASSERT_EQ(transparent.port.Written().size(), 1);
    EXPECT_EQ(transparent.port.Written().front(), QByteArray(SendBufferSize, char(0xAA)));

    // Clearing the writes lets the second attempt's outcome be read on its own.
    transparent.port.ClearWritten();
    transparent.Send(QString(2 * SendBufferSize + 2, u'A'));
    EXPECT_TRUE(transparent.port.Written().isEmpty());
    EXPECT_EQ(transparent.prompts.Messages(), QStringList{SendConvertFailed});
}

TEST(SendLimit, TheModeHeaderCountsTowardsTheBuffer) {
    // Eight bytes, the length of the GPRS format header as it goes out alone with empty data.
    constexpr int GprsFormatHeader = 8;
    ConsoleRig rig(GprsFormatMode);
    // One payload byte past the room the header leaves (SendBufferSize − 8 + 1) is refused;
    // exactly SendBufferSize − 8 makes a frame of SendBufferSize bytes, which is sent.
    rig.Send(QString(2 * (SendBufferSize - GprsFormatHeader + 1), u'0'));
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SendConvertFailed});

    rig.Send(QString(2 * (SendBufferSize - GprsFormatHeader), u'0'));
    ASSERT_EQ(rig.port.Written().size(), 1);
    EXPECT_EQ(rig.port.Written().front().size(), SendBufferSize);
}

TEST(SendLimit, UnicodeTextBeyondTheBufferIsRefused) {
    ConsoleRig rig;
    // Each UCS-2 character takes two bytes: with 30001 bytes, 30001 / 2 + 1 = 15001 characters
    // need 30002, one past the buffer.
    rig.Send(QString(SendBufferSize / 2 + 1, u'中'), 2);
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SendConvertFailed});
}

// A full frame is logged, and the log is cut to its newest 6000 characters at once.
TEST(SendLimit, AFullFrameKeepsTheLogShort) {
    ConsoleRig rig;
    // 30001 bytes of 44 log as 3 × 30001 − 1 = 90002 characters of hex alone, far over
    // KeepAfterTrim, so the entry is cut at once; the result keeps the entry's start, ends with
    // CutMark, and the log box shows the same text as the log.
    rig.Send(QString(2 * SendBufferSize, u'4'));
    EXPECT_EQ(rig.LogText().size(), ConsoleLog::KeepAfterTrim);
    EXPECT_TRUE(rig.LogText().startsWith(u"发送(12:00:00.000)：44 44"_s));
    EXPECT_TRUE(rig.LogText().endsWith(ConsoleTexts::CutMark));
    EXPECT_EQ(rig.LogBox()->toPlainText(), rig.LogText());
}

// Data that never left is not logged as sent; the user is told once, as the pages tell it.
TEST(SendData, WithThePortClosedNothingIsLoggedAndThePortIsNamedClosedOnce) {
    ConsoleRig rig;
    rig.port.Close();
    // With the port closed the send writes nothing, shows the closed-port message exactly once and
    // leaves the log empty.
    rig.Send(QStringLiteral("41"));
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{u"串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。"_s});
    EXPECT_TRUE(rig.LogText().isEmpty());
}

// A job still walking the shared lists would keep sending commands into the console's traffic.
TEST(SendData, StopsAnyJobStillRunning) {
    ConsoleRig rig;
    // The job started as SetAllWrite records each halt; the send must halt it exactly once and
    // take the link for the console.
    RecordingJob setAll(rig.session, TaskCode::SetAllWrite);
    setAll.Start();
    rig.Send(QStringLiteral("41"));
    EXPECT_EQ(setAll.halts, 1);
    EXPECT_EQ(rig.state.LinkTask, TaskCode::ConsoleReceive);
}

TEST(PollPassive, SendsTheReadRequestForTheReceiveSidesAddressWithoutLogging) {
    ConsoleRig rig(GprsTransparentReturn, true);
    // Text9 is the receive side's passive address box; 300 goes out as 01 2C between the two fixed
    // bytes of the read request, and the poll is not logged.
    rig.Edit("Text9")->setText(QStringLiteral("300"));
    rig.Button("Command3")->click();
    ASSERT_EQ(rig.port.Written().size(), 1);
    EXPECT_EQ(SpacedHexOf(rig.port.Written().front()), "24 01 2C 52");
    EXPECT_EQ(rig.state.LinkTask, TaskCode::ConsoleReceive);
    EXPECT_TRUE(rig.LogText().isEmpty());
}

TEST(PollPassive, DoesNothingForAnActiveModule) {
    // For an active module Command3 does nothing at all: no write, no link change, no message.
    ConsoleRig rig(GprsTransparentReturn, false);
    rig.Button("Command3")->click();
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

TEST(PollPassive, AnAddressThatIsNoNumberIsRefused) {
    ConsoleRig rig(GprsTransparentReturn, true);
    // "7x" is not a whole number, so the poll is refused with SendFailed before anything is
    // written or the link changes.
    rig.Edit("Text9")->setText(QStringLiteral("7x"));
    rig.Button("Command3")->click();
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SendFailed});
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
}

} // namespace
} // namespace mv47::test
