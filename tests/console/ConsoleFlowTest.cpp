/*
 * Runs the console end to end against a simulated module in data mode. Each test picks an
 * application mode, sends from the send side, waits for the peer's echo, and checks the log lines
 * and the receive side's fields. DataModeRig writes the mode and the passive flag into the module
 * before opening the console, because the console arranges itself from what it reads at opening.
 * Passive mode adds a poll with 接收数据 before anything comes back.
 */
#include "ConsoleRig.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// A user tries the console against a module in data mode, whose network peer echoes every
// message back in the application mode's framing.
struct DataModeRig : ConsoleRig {
    DataModeRig(quint8 modeCode, const QString& modeName, bool passive = false)
        : ConsoleRig(modeName, passive) {
        module.SetDataMode(true);
        // The mode and the passive flag each go in as a one-byte value under its parameter code.
        module.SetValue(u"000F02", QByteArray(1, char(modeCode)));
        module.SetValue(u"000E01", QByteArray(1, char(passive ? 1 : 0)));
        Open(); // arranged from the store set above
    }
    // Advancing the test clock by 500 ms lets the echo arrive and be logged.
    void WaitForTheLine() { clock.Advance(500); }
    // Log entries are joined by CR LF, newest first, so front() is the latest entry.
    QStringList LogLines() const { return LogText().split(u"\r\n"_s); }
};

TEST(ConsoleFlow, TransparentDataComesBackAsSent) {
    DataModeRig rig(0, GprsTransparentReturn);
    rig.Send(u"你好"_s, 1);
    rig.ShowReceivedAs(1);
    rig.WaitForTheLine();
    // Newest first: the echo is logged above the send, both at the rig's fixed time.
    EXPECT_EQ(rig.LogLines(), (QStringList{u"接收(12:00:00.000)：C4 E3 BA C3  |你好|"_s,
                                           u"发送(12:00:00.000)：C4 E3 BA C3  |你好|"_s}));
    EXPECT_EQ(rig.Edit("Text3")->text(), u"你好"_s);
}

TEST(ConsoleFlow, GprsFormatDataComesBackWithItsIdentityAddress) {
    DataModeRig rig(2, GprsFormatMode);
    rig.Edit("Text6")->setText(u"300"_s);
    rig.Send(u"ABC"_s, 2);
    rig.ShowReceivedAs(2);
    rig.WaitForTheLine();
    EXPECT_EQ(rig.LogLines().front(),
              u"接收(12:00:00.000)：D8 01 01 2C 00 00 00 06 00 41 00 42 00 43  |.Ĭ..ABC|"_s);
    EXPECT_EQ(rig.Edit("Text7")->text(), u"300"_s);
    EXPECT_EQ(rig.Edit("Text3")->text(), u"ABC"_s);
}

TEST(ConsoleFlow, AnSmsComesBackWithItsKindAndPhone) {
    DataModeRig rig(7, CoexistFormatMode);
    rig.List("Combo1")->setCurrentText(Sms8BitKind);
    rig.Edit("Text4")->setText(u"13800138000"_s);
    rig.Send(u"68 69"_s);
    rig.WaitForTheLine();
    EXPECT_EQ(rig.List("Combo2")->currentText(), Sms8BitKind);
    EXPECT_TRUE(rig.Shown("Text5"));
    EXPECT_EQ(rig.Edit("Text5")->text(), u"13800138000"_s);
    EXPECT_EQ(rig.Edit("Text3")->text(), u"68 69"_s);
}

// In passive mode the data waits in the module until "接收数据" asks for it.
TEST(ConsoleFlow, APassiveModuleAnswersThePoll) {
    DataModeRig rig(3, GprsLargePacketMode, true);
    rig.Edit("Text6")->setText(u"7"_s);
    rig.Send(u"31 32"_s);
    rig.WaitForTheLine();
    EXPECT_EQ(rig.LogLines().size(), 1) << "nothing comes back before the poll";

    // Sets the receive side's passive address, then polls with 接收数据 (Command3).
    rig.Edit("Text9")->setText(u"1"_s);
    rig.Button("Command3")->click();
    rig.WaitForTheLine();
    EXPECT_EQ(rig.LogLines().front(),
              u"接收(12:00:00.000)：24 00 01 00 02 D7 01 00 07 00 02 31 32  |$..........12|"_s);
    EXPECT_EQ(rig.Edit("Text7")->text(), u"7"_s);
    EXPECT_EQ(rig.Edit("Text3")->text(), u"31 32"_s);

    // A second poll finds nothing left in the module and logs a reply that carries no data.
    rig.Button("Command3")->click();
    rig.WaitForTheLine();
    EXPECT_EQ(rig.LogLines().front(), u"接收(12:00:00.000)：24 00 01 00 00  |$....|"_s)
        << "nothing left";
}

} // namespace
} // namespace mv47::test
