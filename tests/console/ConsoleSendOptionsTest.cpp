/*
 * Checks the send-side options of the test console through a ConsoleRig: which line ending follows
 * typed text in each representation, when the ending list can be chosen, that Enter in the send
 * box sends, and the timed repeat send driven by the rig's virtual clock. Each test builds its own
 * rig, sets controls by object name, then reads back the bytes the simulated port was handed, the
 * prompts shown and the state of the repeat check box.
 */
#include "ConsoleRig.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// One parameter row: the typed text, the Option1 representation and Combo3 ending index it is sent
// with, and the spaced upper-case hex the port must receive in a single write.
struct EndingCase {
    const char* name;
    int format; // Option1: 0 HEX, 1 ANSI, 2 Unicode, 3 UTF-8
    int ending; // Combo3: none, CR, LF, CR LF
    QString text;
    const char* wire;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class LineEndings : public ::testing::TestWithParam<EndingCase> {};

// Text typed in a byte encoding ends with the chosen line ending; hex and UCS-2 go as typed.
TEST_P(LineEndings, EndTextSendsOnTheWire) {
    const EndingCase& c = GetParam();
    ConsoleRig rig;
    rig.List("Combo3")->setCurrentIndex(c.ending);
    rig.Send(c.text, c.format);
    ASSERT_EQ(rig.port.Written().size(), 1);
    EXPECT_EQ(SpacedHexOf(rig.port.Written().front()), c.wire);
}

// With Combo3 at CR LF the hex text "41" still goes out as the single byte 41 and Unicode "A" as
// the two UCS-2 bytes 00 41 with nothing added, while an empty ANSI line sends the two ending
// bytes alone; the last argument names each generated test by the case name.
INSTANTIATE_TEST_SUITE_P(
    Options, LineEndings,
    ::testing::Values(EndingCase{"AnsiNone", 1, 0, u"AT"_s, "41 54"},
                      EndingCase{"AnsiCr", 1, 1, u"AT"_s, "41 54 0D"},
                      EndingCase{"AnsiLf", 1, 2, u"AT"_s, "41 54 0A"},
                      EndingCase{"AnsiCrLf", 1, 3, u"AT+CSQ"_s, "41 54 2B 43 53 51 0D 0A"},
                      EndingCase{"AnsiEmptyLineIsTheEndingAlone", 1, 3, u""_s, "0D 0A"},
                      EndingCase{"Utf8CrLf", 3, 3, u"中"_s, "E4 B8 AD 0D 0A"},
                      EndingCase{"Utf8None", 3, 0, u"é"_s, "C3 A9"},
                      EndingCase{"HexIgnoresIt", 0, 3, u"41"_s, "41"},
                      EndingCase{"UnicodeIgnoresIt", 2, 3, u"A"_s, "00 41"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEndingList, IsOnlyOfferedForTextInAByteEncoding) {
    ConsoleRig rig;
    QComboBox* endings = rig.List("Combo3");
    // The rig opens with HEX chosen, so the list starts disabled; the loop then clicks ANSI,
    // Unicode and UTF-8 in turn and checks the list follows each choice, not only the first.
    EXPECT_FALSE(endings->isEnabled()) << "HEX at start";
    for (const auto& [option, enabled] :
         {std::pair{"Option1_1", true}, {"Option1_2", false}, {"Option1_3", true}}) {
        rig.Button(option)->click();
        EXPECT_EQ(endings->isEnabled(), enabled) << option;
    }
}

TEST(SendBox, EnterSends) {
    ConsoleRig rig;
    rig.Edit("Text2")->setText(u"41 42"_s);
    // No click on Command1: pressing Return in Text2 alone sends, and with the default HEX
    // representation "41 42" reaches the port as the two bytes "AB".
    QTest::keyClick(rig.Edit("Text2"), Qt::Key_Return);
    EXPECT_EQ(rig.port.Written(), QList<QByteArray>{"AB"});
}

// "定时发送" on the virtual clock.
struct RepeatRig : ConsoleRig {
    QCheckBox* Repeat() const { return console->findChild<QCheckBox*>(u"Check1"_s); }
    // Interval and text go in before the tick, since ticking sends at once with whatever the boxes
    // hold.
    void Start(int intervalMs, const QString& hex = u"41"_s) {
        console->findChild<QSpinBox*>(u"Text10"_s)->setValue(intervalMs);
        Edit("Text2")->setText(hex);
        Repeat()->click();
    }
    // Each write to the port counts as one send; the default text is the single hex group 41, so
    // each send is one byte.
    qsizetype Sends() const { return port.Written().size(); }
};

TEST(RepeatSend, SendsEveryIntervalUntilUnticked) {
    RepeatRig rig;
    rig.Start(100);
    EXPECT_EQ(rig.Sends(), 1) << "at once";
    // With a 100 ms interval, 99 ms adds nothing, the 100th ms gives the second send and 300 ms
    // more give three more, five in all; one byte each makes the record's 5 bytes sent.
    rig.clock.Advance(99);
    EXPECT_EQ(rig.Sends(), 1);
    rig.clock.Advance(1);
    EXPECT_EQ(rig.Sends(), 2);
    rig.clock.Advance(300);
    EXPECT_EQ(rig.Sends(), 5);
    EXPECT_EQ(rig.console->Record().SentBytes(), 5);

    rig.Repeat()->click();
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.Sends(), 5);
}

TEST(RepeatSend, StopsWhenTheConsoleCloses) {
    RepeatRig rig;
    rig.Start(1000);
    rig.clock.Advance(1000);
    ASSERT_EQ(rig.Sends(), 2);
    rig.console->close();
    // Closing leads to a deferred delete; delivering the posted DeferredDelete events destroys the
    // console, which the null QPointer confirms, before the clock runs on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(rig.console.isNull());
    rig.clock.Advance(5000);
    EXPECT_EQ(rig.Sends(), 2);
}

TEST(RepeatSend, StopsWhenThePortGoes) {
    RepeatRig rig;
    rig.Start(500);
    // Removing the port unticks the box at once, without waiting for the next tick; only the send
    // made at the tick remains.
    rig.port.Remove();
    EXPECT_FALSE(rig.Repeat()->isChecked());
    rig.clock.Advance(5000);
    EXPECT_EQ(rig.Sends(), 1);
}

TEST(RepeatSend, DoesNotStartOnAClosedPort) {
    RepeatRig rig;
    rig.port.Close();
    // Start clicks the box, but on a closed port it does not stay ticked and nothing is logged.
    rig.Start(500);
    EXPECT_FALSE(rig.Repeat()->isChecked());
    EXPECT_TRUE(rig.LogText().isEmpty());
}

TEST(RepeatSend, StopsWhenAnotherJobTakesTheLink) {
    RepeatRig rig;
    rig.Start(500);
    // Another job takes the link between ticks: at the 500 ms tick the console finds the link not
    // its own, sends nothing and unticks.
    rig.state.LinkTask = TaskCode::SerialChannelWrite;
    rig.clock.Advance(5000);
    EXPECT_EQ(rig.Sends(), 1);
    EXPECT_FALSE(rig.Repeat()->isChecked());
}

// A refused send says so once and ends the repetition.
TEST(RepeatSend, StopsAtARefusedSend) {
    RepeatRig rig;
    // "4G" is not a hex group, so the send made as the box is ticked is already refused; ten
    // intervals would pass in the next 1000 ms, yet the message appears only once and no byte is
    // written.
    rig.Start(100, u"4G"_s);
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.Sends(), 0);
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SendProcessFailed});
    EXPECT_FALSE(rig.Repeat()->isChecked());
}

TEST(RepeatSend, TheIntervalRunsFrom100MsToAMinute) {
    RepeatRig rig;
    const auto* interval = rig.console->findChild<QSpinBox*>(u"Text10"_s);
    EXPECT_EQ(interval->minimum(), 100);
    EXPECT_EQ(interval->maximum(), 60000);
}

} // namespace
} // namespace mv47::test
