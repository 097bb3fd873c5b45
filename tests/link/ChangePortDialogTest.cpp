/*
 * Tests the port-change dialog against the connect rig's simulated line and virtual clock. The
 * fixture marks the link as absent and shows a dialog listing COM3 and COM5. `ChangePort` fills
 * the three lists by object name and clicks Command1. Each test then advances the virtual clock so
 * the delayed open can run, and checks what the recorded port, shared state, status panel and
 * prompts saw.
 */
#include "linkui/ChangePortDialog.h"
#include "ConnectRig.h"
#include "link/ConnectTexts.h"
#include "platformui/TitleRoom.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;

class ChangePortDialogTest : public testing::Test {
protected:
    // The link task and panel 1 text set here are the baseline that the failure test expects to
    // find unchanged after a port that will not open.
    ChangePortDialogTest() {
        rig.state.LinkTask = TaskCode::NoLink;
        rig.panels.SetPanelText(1, QStringLiteral(u"未连接"));
        dialog.show();
    }
    // `findChild` returns nullptr when no child has that object name, so these lookups depend on
    // the dialog's object names staying as they are.
    QComboBox* Combo(const char* name) { return dialog.findChild<QComboBox*>(name); }
    // On a non-editable list `setCurrentText` selects only an item with exactly that text, so a
    // value the list lacks leaves the previous choice in place.
    void ChangePort(const QString& port, const QString& baud, const QString& format) {
        Combo("Combo1")->setCurrentText(port);
        Combo("Combo2")->setCurrentText(baud);
        Combo("Combo3")->setCurrentText(format);
        // The click only schedules the change: the tests see the port opened one second later on
        // the virtual clock.
        dialog.findChild<QPushButton*>("Command1")->click();
    }

    // `rig` must be declared before `dialog`, because members are built in declaration order and
    // the dialog's initializer uses the rig's services and panels.
    ConnectRig rig;
    ChangePortDialog dialog{
        rig.services, rig.panels, nullptr,
        ConnectRig::Ports({{PortAddress::Local(3), {}}, {PortAddress::Local(5), {}}})};
};

TEST_F(ChangePortDialogTest, OffersTheListsWithoutAutoDetect) {
    EXPECT_EQ(dialog.objectName(), "MSCom");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(u"连接模块"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1")->text(), QStringLiteral(u"更改串口"));
    // The three items are the two listed ports plus one network entry; the connect dialog's extra
    // auto-detect item is absent here.
    EXPECT_EQ(Combo("Combo1")->count(), 3); // COM3, COM5, 网络串口…
    EXPECT_EQ(Combo("Combo1")->currentText(), "COM3");
    EXPECT_EQ(Combo("Combo2")->count(), 9);
    EXPECT_EQ(Combo("Combo2")->currentText(), "9600");
    EXPECT_EQ(Combo("Combo3")->count(), 6);
    EXPECT_EQ(Combo("Combo3")->currentText(), "N,8,1");
    for (const char* combo : {"Combo1", "Combo2", "Combo3"})
        EXPECT_EQ(Combo(combo)->findText(ConnectTexts::AutoDetect), -1) << combo;
}

// Opened again while a link is in use, the lists show that link; the dialog is wide enough for
// its title.
TEST_F(ChangePortDialogTest, ShowsTheLinkInUseAndItsWholeTitle) {
    // Both ports must be present for the COM5 open to succeed; the rig alone only makes COM3
    // present.
    rig.line.SetPresentPorts({PortAddress::Local(3), PortAddress::Local(5)});
    ChangePort("COM5", "19200", "E,8,2");
    // One second is the dialog's delay before it opens the chosen port.
    rig.clock.Advance(1000);
    ASSERT_TRUE(rig.link.IsOpen());
    ASSERT_FALSE(dialog.isVisible());
    // Built after the link opened, this dialog never saw the change, so matching lists show the
    // choice comes from the link in use and not from the first dialog's combos.
    ChangePortDialog fresh(
        rig.services, rig.panels, nullptr,
        ConnectRig::Ports({{PortAddress::Local(3), {}}, {PortAddress::Local(5), {}}}));
    for (ChangePortDialog* shown : {&dialog, &fresh}) {
        shown->show();
        EXPECT_EQ(shown->findChild<QComboBox*>("Combo1")->currentText(), "COM5");
        EXPECT_EQ(shown->findChild<QComboBox*>("Combo2")->currentText(), "19200");
        EXPECT_EQ(shown->findChild<QComboBox*>("Combo3")->currentText(), "E,8,2");
        EXPECT_GE(shown->width(), WidthForTitle(shown->windowTitle()));
    }
}

// The open lands exactly at 1000 ms: nothing at 999, one open at 1000, with the baud and format
// joined into one settings string.
TEST_F(ChangePortDialogTest, OpensThePortASecondLaterWithoutProbing) {
    ChangePort("COM3", "19200", "E,8,2");
    rig.clock.Advance(999);
    EXPECT_TRUE(rig.port.opens.isEmpty());
    rig.clock.Advance(1);

    ASSERT_EQ(rig.port.opens.size(), 1);
    EXPECT_EQ(rig.port.opens[0].address, PortAddress::Local(3));
    EXPECT_EQ(rig.port.opens[0].settings, "19200,E,8,2");
    // No bytes are written, so the dialog opens the port without sending a probe.
    EXPECT_TRUE(rig.port.writes.isEmpty());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_EQ(rig.panels.PanelText(1), QStringLiteral(u"已连接 COM3 19200,E,8,2"));
    EXPECT_FALSE(dialog.isVisible());
    // Ten more seconds bring no second open and no message, so a successful change does not retry.
    rig.clock.Advance(10'000);
    EXPECT_EQ(rig.port.opens.size(), 1);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

TEST_F(ChangePortDialogTest, PortThatWillNotOpenLeavesEverythingAsItWasAndSaysWhy) {
    // The rig makes only COM3 present, so the line refuses COM5 even though the lister offers it.
    ChangePort("COM5", "9600", "N,8,1"); // COM5 is listed but cannot be opened
    rig.clock.Advance(5000);
    EXPECT_EQ(rig.port.opens.size(), 1);
    EXPECT_FALSE(rig.link.IsOpen());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::NoLink);
    EXPECT_EQ(rig.panels.PanelText(1), QStringLiteral(u"未连接"));
    EXPECT_EQ(rig.prompts.Messages(), QStringList{QStringLiteral(u"COM5：不存在。")});

    rig.prompts.Clear();
    // A busy port with a known device path makes the message name that path and add the hint lines
    // after the reason.
    rig.line.SetOpenError(PortAddress::Local(5), PortOpenError::Busy, "/dev/ttyUSB4");
    ChangePort("COM5", "9600", "N,8,1");
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{QStringLiteral(u"COM5（/dev/ttyUSB4）：被其他程序占用。\n"
                                         u"USB 串口可能被 ModemManager 占用，可用以下命令停止它：\n"
                                         u"sudo systemctl stop ModemManager")});
}

// Opening at 9600 gives a 100 ms quiet interval; changing to 1200 baud through the dialog gives
// 300 ms.
TEST_F(ChangePortDialogTest, At1200BaudTheQuietIntervalBecomes300Ms) {
    ASSERT_TRUE(rig.link.OpenPort(PortAddress::Local(3), "9600,N,8,1"));
    ASSERT_EQ(rig.link.QuietTimer().Interval(), 100ms);
    ChangePort("COM3", "1200", "N,8,1");
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.link.QuietTimer().Interval(), 300ms);
}

} // namespace
} // namespace mv47
