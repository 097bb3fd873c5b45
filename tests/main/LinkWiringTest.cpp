/*
 * Tests the main window wired by WireLinkWindows to one scripted port, following the connection
 * flow on the virtual clock. The connect dialog appears 100 ms after start. Connecting sends a
 * probe a second later, and its answer hides the dialog. 100 ms after that, Timer5 starts the
 * start-up read under the wait box. Other tests cover going offline and the about picture opening
 * one reused change-port dialog. They also cover stopping the read, a factory reset followed by a
 * fresh read, and stray answers after the read has ended.
 */
#include "main/LinkWiring.h"
#include "MainRig.h"
#include "core/StoreSlots.h"
#include "link/StartupRead.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/ConnectDialog.h"
#include "main/AboutBox.h"
#include "main/OverviewPage.h"
#include "main/WaitBox.h"
#include "protocol/ParamText.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct WiredRig : MainRig {
    // The lambda supplies the port list, here one entry.
    StartupRead& read = WireLinkWindows(window, [] {
        return QList<PortEntry>{{PortAddress::Local(1), u"/dev/null"_s}};
    });
    ConnectDialog* Form1() { return window.findChild<ConnectDialog*>(u"Form1"_s); }
};

} // namespace

TEST(LinkWiring, ConnectingReadsEveryParameterBehindTheWaitBoxAndEndsOnTheOverview) {
    WiredRig rig;
    // The connect dialog does not exist at 99 ms and is there at 100 ms.
    rig.clock.Advance(99);
    EXPECT_EQ(rig.Form1(), nullptr);
    rig.clock.Advance(1);
    ConnectDialog* dialog = rig.Form1();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());

    dialog->ConnectClicked(); // COM1, 9600, N,8,1: the module's own setting
    rig.clock.Advance(1200);  // the probe goes out a second later and is answered
    EXPECT_FALSE(dialog->isVisible());
    rig.clock.Advance(100); // Timer5 starts the read
    ASSERT_NE(rig.window.CurrentWaitBox(), nullptr);
    EXPECT_TRUE(rig.window.CurrentWaitBox()->isVisible());
    // The overview is already shown as the read begins.
    EXPECT_FALSE(rig.window.Children().SubWindowOf(ChildName::Overview)->isHidden());

    // 10 s is enough for the whole read. Afterwards the wait box is hidden, no prompt was shown,
    // both panels report the connection and the overview mirrors the store.
    rig.clock.Advance(10000);
    EXPECT_TRUE(rig.prompts.shown.empty());
    EXPECT_FALSE(rig.window.CurrentWaitBox()->isVisible());
    EXPECT_EQ(rig.window.PanelText(1), u"已连接 COM1 9600,N,8,1"_s);
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47"_s);
    EXPECT_FALSE(ParamText(rig.state.Params, Slot::ModuleVersion).isEmpty());
    EXPECT_EQ(rig.window.Overview()->findChild<QLineEdit*>(u"Text2"_s)->text(),
              ParamText(rig.state.Params, Slot::ModuleVersion));
    EXPECT_EQ(rig.window.Overview()->findChild<QLineEdit*>(u"Text15"_s)->text(), u"9600"_s);
}

TEST(LinkWiring, EnteringOfflineRunsTheOpenCommand) {
    WiredRig rig;
    int opens = 0;
    // Entering offline emits OpenFileRequested exactly once and hides the connect dialog.
    QObject::connect(&rig.window, &MainWindow::OpenFileRequested, [&] { ++opens; });
    rig.clock.Advance(100);
    rig.Form1()->EnterOfflineClicked();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(rig.Form1()->isVisible());
}

TEST(LinkWiring, AboutBoxPictureOpensTheChangePortDialog) {
    WiredRig rig;
    // Two rounds: the second click must show the same single ChangePortDialog, not build another.
    for (int opening = 0; opening < 2; ++opening) {
        AboutBox* about = rig.window.ShowAbout();
        rig.window.show();
        QTest::mouseClick(about->findChild<QLabel*>(u"Image1"_s), Qt::LeftButton);
        const QList<ChangePortDialog*> dialogs = rig.window.findChildren<ChangePortDialog*>();
        ASSERT_EQ(dialogs.size(), 1); // the same dialog each time
        EXPECT_TRUE(dialogs.front()->isVisible());
        dialogs.front()->hide();
    }
}

namespace {

// Connected and every parameter read, as the main window wires it.
struct ReadRig : WiredRig {
    // Runs the full connect and read and checks it completed. It then clears prompts and written
    // bytes, so tests count only what follows.
    ReadRig() {
        clock.Advance(100);
        Form1()->ConnectClicked();
        clock.Advance(1200 + 100 + 10000);
        EXPECT_EQ(window.PanelText(2), u"参数来源：MV47"_s);
        prompts.Clear();
        port.ClearWritten();
    }
    QString OverviewBox(int box) {
        return window.Overview()->findChild<QLineEdit*>(u"Text%1"_s.arg(box))->text();
    }
};

} // namespace

TEST(LinkWiring, StoppingTheStartupReadShowsWhatWasReadAndSaysItIsIncomplete) {
    WiredRig rig;
    rig.clock.Advance(100);
    rig.Form1()->ConnectClicked();
    rig.clock.Advance(1200 + 100 + 500); // a few items read
    ASSERT_NE(rig.window.CurrentWaitBox(), nullptr);
    // Commands sent up to the stop, compared later to show that the stop ends sending.
    const qsizetype sent = rig.port.Written().size();

    rig.prompts.questionAnswers = {true}; // "是否退出自动查询": OK
    // Closing the wait box asks the stop question, and the queued OK answer confirms it.
    rig.window.CurrentWaitBox()->close();
    rig.clock.Advance(10000);

    EXPECT_EQ(rig.port.Written().size(), sent) << "nothing more is read";
    EXPECT_EQ(rig.prompts.Messages(), QStringList()) << "a stop is no failure";
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47（未读完）"_s);
    EXPECT_FALSE(rig.window.Children().SubWindowOf(ChildName::Overview)->isHidden());
    EXPECT_EQ(rig.window.Overview()->findChild<QLineEdit*>(u"Text2"_s)->text(),
              ParamText(rig.state.Params, Slot::ModuleVersion));
    EXPECT_FALSE(ParamText(rig.state.Params, Slot::ModuleVersion).isEmpty());
}

TEST(LinkWiring, FactoryResetIsFollowedByAFreshReadOfEveryParameter) {
    ReadRig rig;
    // A stale value that the fresh read must overwrite.
    ReadParamText(rig.state.Params, Slot::HeartbeatTime, u"stale"_s);
    rig.prompts.questionAnswers = {true};
    rig.window.FactoryReset();
    rig.clock.Advance(200); // the module confirms
    ASSERT_NE(rig.window.CurrentWaitBox(), nullptr);
    EXPECT_TRUE(rig.window.CurrentWaitBox()->isVisible());
    rig.clock.Advance(10000);

    EXPECT_EQ(rig.module.FactoryResetCount(), 1);
    // Counted from the log cleared in ReadRig: one write beyond the StartupReadCount reads.
    EXPECT_EQ(rig.port.Written().size(), 1 + StartupReadCount);
    EXPECT_FALSE(rig.window.CurrentWaitBox()->isVisible());
    EXPECT_EQ(rig.prompts.Messages(), QStringList());
    EXPECT_NE(ParamText(rig.state.Params, Slot::HeartbeatTime), u"stale"_s);
    EXPECT_EQ(rig.OverviewBox(2), ParamText(rig.state.Params, Slot::ModuleVersion));
}

TEST(LinkWiring, AnswersAfterTheReadEndedShowNothingAndSendNothing) {
    ReadRig rig;
    rig.window.show();
    // The module-version caption's answer, then ten stray answers.
    QTest::mouseClick(rig.window.Overview()->findChild<QLabel*>(u"Label2"_s), Qt::LeftButton);
    // One stray frame, injected ten times 300 ms apart from 800 ms on, after the caption's single
    // command.
    const QByteArray stray = QByteArray::fromHex("4F3F2F1F5F6F0004000F090301");
    for (int answer = 1; answer <= 10; ++answer)
        rig.port.InjectAfter(500 + answer * 300, stray);
    rig.clock.Advance(10000);

    EXPECT_EQ(rig.port.Written().size(), 1); // the caption command only
    EXPECT_TRUE(rig.prompts.shown.empty());
    // The ended read's wait box stays hidden, and the source panel keeps its completed text.
    EXPECT_FALSE(rig.window.CurrentWaitBox()->isVisible());
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47"_s);
}
