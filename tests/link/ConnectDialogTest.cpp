/*
 * Tests the start-up connect dialog against the rig's simulated module, recording port and virtual
 * clock. `Make` builds a fresh dialog from a port lister and the rig's search-port factory, counts
 * its three signals, and shows it. `Choose` fills the lists and `Click` presses a button. Clicking
 * Command1 turns the lists into an ordered candidate list, which the dialog then tries one per
 * second. The tests check the order of opens, the bytes sent, the titles and panels, the prompts,
 * and how stopping, going offline, closing and refreshing the port list behave.
 */
#include "linkui/ConnectDialog.h"
#include "ConnectRig.h"
#include "LinkProbe.h"
#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;

// Short alias for the auto-detect item that all three lists of this dialog offer.
const QString Auto = ConnectTexts::AutoDetect;

class ConnectDialogTest : public testing::Test {
protected:
    // Each call replaces the previous dialog through the unique_ptr, but the counters live in the
    // fixture, so later tests see totals across both dialogs.
    void Make(const PortLister& ports = ConnectRig::OnePort()) {
        dialog = std::make_unique<ConnectDialog>(rig.services, rig.panels, nullptr, ports,
                                                 rig.SearchPorts());
        QObject::connect(dialog.get(), &ConnectDialog::ModuleDetected, [this] { ++detected; });
        QObject::connect(dialog.get(), &ConnectDialog::OfflineEntered,
                         [this] { ++enteredOffline; });
        QObject::connect(dialog.get(), &ConnectDialog::QuitConfirmed, [this] { ++quit; });
        dialog->show();
    }
    QComboBox* Combo(const char* name) { return dialog->findChild<QComboBox*>(name); }
    // Only sets the lists; nothing starts until a button is clicked or Return is pressed.
    void Choose(const QString& port, const QString& baud, const QString& format) {
        Combo("Combo1")->setCurrentText(port);
        Combo("Combo2")->setCurrentText(baud);
        Combo("Combo3")->setCurrentText(format);
    }
    void Click(const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    ConnectRig rig;
    std::unique_ptr<ConnectDialog> dialog;
    int detected = 0;
    int enteredOffline = 0;
    int quit = 0;
};

TEST_F(ConnectDialogTest, LoadsListsWithDefaultsCaptionsAndPortTooltips) {
    Make();
    EXPECT_EQ(dialog->objectName(), "Form1");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"连接模块"));
    // Three items: the listed port, the network entry and auto-detect. The tooltip is the device
    // path from the lister's entry, and the network entry has none.
    EXPECT_EQ(Combo("Combo1")->count(), 3); // COM3, 网络串口…, 自动识别
    EXPECT_EQ(Combo("Combo1")->currentText(), "COM3");
    EXPECT_EQ(Combo("Combo1")->itemData(0, Qt::ToolTipRole).toString(), "/dev/ttyUSB0");
    EXPECT_FALSE(Combo("Combo1")->itemData(1, Qt::ToolTipRole).isValid());
    // Nine baud rates plus auto-detect give 10; six formats plus auto-detect give 7.
    EXPECT_EQ(Combo("Combo2")->count(), 10);
    EXPECT_EQ(Combo("Combo2")->currentText(), "9600");
    EXPECT_EQ(Combo("Combo3")->count(), 7);
    EXPECT_EQ(Combo("Combo3")->currentText(), "N,8,1");
    // Every list must have a label whose buddy it is.
    for (const char* combo : {"Combo1", "Combo2", "Combo3"}) {
        const auto labels = dialog->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) {
            return l->buddy() == Combo(combo);
        })) << combo;
    }
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command1")->text(), QStringLiteral(u"连接进入"));
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command2")->text(), QStringLiteral(u"直接进入"));
}

// `count` is the number of candidates, and `first` and `last` are the texts of the ends of the
// list.
struct CandidateCase {
    const char* name;
    QString port, baud, format;
    int count;
    QString first, last;
};

class CandidateOrderTest : public ConnectDialogTest,
                           public testing::WithParamInterface<CandidateCase> {};

TEST_P(CandidateOrderTest, BuildsCandidatesFromTheCombos) {
    // Two ports, COM3 and COM12, so an auto-detect port gives two blocks of candidates.
    Make(ConnectRig::Ports({{PortAddress::Local(3), {}}, {PortAddress::Local(12), {}}}));
    Choose(GetParam().port, GetParam().baud, GetParam().format);
    Click("Command1");
    // The probe reads the list right after the click: the search is at index 0, the title says it
    // is waiting, and the task is AutoDetect.
    const auto list = test::LinkProbe::CandidateList(*dialog);
    ASSERT_EQ(list.size(), GetParam().count);
    EXPECT_EQ(list.front().Text(), GetParam().first);
    EXPECT_EQ(list.back().Text(), GetParam().last);
    EXPECT_EQ(test::LinkProbe::CandidateIndex(*dialog), 0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"正在连接，请等待……"));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::AutoDetect);
}

// A candidate's text is the three-digit port number followed by the settings, so COM12 at
// 9600,N,8,1 reads "0129600,N,8,1". The order runs by port, then baud, then format, so all-auto
// gives 2 × 9 × 6 = 108, from COM3 at 1200,N,8,1 to COM12 at 115200,E,8,2.
INSTANTIATE_TEST_SUITE_P(Choices, CandidateOrderTest,
                         testing::Values(CandidateCase{"Explicit", "COM12", "9600", "N,8,1", 1,
                                                       "0129600,N,8,1", "0129600,N,8,1"},
                                         CandidateCase{"BaudAuto", "COM3", Auto, "O,8,2", 9,
                                                       "0031200,O,8,2", "003115200,O,8,2"},
                                         CandidateCase{"FormatAuto", "COM3", "115200", Auto, 6,
                                                       "003115200,N,8,1", "003115200,E,8,2"},
                                         CandidateCase{"AllAuto", Auto, Auto, Auto, 108,
                                                       "0031200,N,8,1", "012115200,E,8,2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 38400 is the seventh baud, so six bauds of six formats (36) come before it, and N,8,1 is its
// first format: attempt 37. That open happens at 37 000 ms, and the extra 500 ms lets the answer
// arrive.
TEST_F(ConnectDialogTest, AutoDetectFindsA38400ModuleOnTheThirtySeventhAttempt) {
    ASSERT_TRUE(rig.module.SetLine({38400, sim::Parity::None, 8, 1}));
    Make();
    Choose(Auto, Auto, Auto);
    rig.state.LinkTask = TaskCode::NoLink; // the click starts detection whatever came before
    Click("Command1");

    rig.clock.Advance(37'500);

    ASSERT_EQ(rig.port.opens.size(), 37);
    for (int i = 0; i < rig.port.opens.size(); ++i)
        EXPECT_EQ(rig.port.opens[i].at, (i + 1) * 1000) << i;
    EXPECT_EQ(rig.OpenedSettings().mid(0, 7),
              QStringList({"1200,N,8,1", "1200,N,8,2", "1200,O,8,1", "1200,O,8,2", "1200,E,8,1",
                           "1200,E,8,2", "2400,N,8,1"}));
    EXPECT_EQ(rig.port.opens.back().settings, "38400,N,8,1");
    // Each attempt writes one read command, all with the same identifier.
    EXPECT_EQ(rig.SentIds(), QStringList(37, "000000"));
    EXPECT_EQ(detected, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"连接MV47"));
    EXPECT_EQ(rig.panels.PanelText(1), QStringLiteral(u"已连接 COM3 38400,N,8,1"));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    // Detection leaves the session with a repower pending and the link open.
    EXPECT_TRUE(rig.session.RepowerPending());
    EXPECT_TRUE(rig.link.IsOpen());

    // After detection a further minute brings no new open and no message.
    rig.clock.Advance(60'000);
    EXPECT_EQ(rig.port.opens.size(), 37);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

TEST_F(ConnectDialogTest, EnterInAListConnects) {
    Make();
    Combo("Combo2")->setFocus();
    // Return pressed inside a list starts the search like Command1 and does not count as going
    // offline.
    QTest::keyClick(Combo("Combo2"), Qt::Key_Return);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"正在连接，请等待……"));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::AutoDetect);
    EXPECT_EQ(enteredOffline, 0);
}

TEST_F(ConnectDialogTest, ExplicitChoiceMakesOneAttemptThenFailsASecondLater) {
    // With the default choices COM3, 9600 and N,8,1 the list has a single candidate, so the dialog
    // makes one attempt.
    rig.line.SetModulePort({}); // nothing answers on COM3
    Make();
    Click("Command1");

    rig.clock.Advance(999);
    EXPECT_TRUE(rig.port.opens.isEmpty());
    rig.clock.Advance(1);
    ASSERT_EQ(rig.port.opens.size(), 1);
    EXPECT_EQ(rig.port.opens[0].address, PortAddress::Local(3));
    EXPECT_EQ(rig.port.opens[0].settings, "9600,N,8,1");
    ASSERT_EQ(rig.port.writes.size(), 1);
    // One read command is written on the single open.
    EXPECT_EQ(rig.port.writes[0].bytes.toHex(' '), "4f 3f 2f 1f 5f 6f 00 04 00 00 00 02");

    rig.clock.Advance(999);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    // The failure is reported one second after the last attempt, at 2000 ms. Afterwards the dialog
    // is visible again and the task stays AutoDetect.
    rig.clock.Advance(1);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{QStringLiteral(u"自动识别失败，请核查是否有MV47连接？")});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"连接MV47"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::AutoDetect);
    EXPECT_EQ(detected, 0);
}

TEST_F(ConnectDialogTest, BaudAutoTriesNineRatesWithTheChosenFormat) {
    rig.line.SetModulePort({});
    Make();
    Choose("COM3", Auto, "E,8,1");
    Click("Command1");
    rig.clock.Advance(10'000);
    // With only the baud on auto, the candidates are the nine rates in ascending order, all with
    // the chosen format. Ten seconds cover the nine opens and the report.
    EXPECT_EQ(rig.OpenedSettings(),
              QStringList({"1200,E,8,1", "2400,E,8,1", "4800,E,8,1", "9600,E,8,1", "14400,E,8,1",
                           "19200,E,8,1", "38400,E,8,1", "57600,E,8,1", "115200,E,8,1"}));
    EXPECT_EQ(rig.prompts.Messages().size(), 1);
}

TEST_F(ConnectDialogTest, WithoutPortsEveryAttemptFailsOnPortZeroThenReports) {
    Make(ConnectRig::Ports({}));
    // With no ports the first item is an empty port entry, and auto-detect sits at index 2.
    EXPECT_EQ(Combo("Combo1")->itemText(0), QString());
    EXPECT_EQ(Combo("Combo1")->itemText(2), Auto);
    Choose(Auto, Auto, Auto);
    Click("Command1");

    // The only port is the empty address with 9 × 6 = 54 candidates. The opens happen at 1000 … 54
    // 000 ms, every one fails, nothing is written, and the report comes one second later at 55
    // 000.
    rig.clock.Advance(54'999);
    ASSERT_EQ(rig.port.opens.size(), 54);
    for (const auto& call : rig.port.opens) {
        EXPECT_EQ(call.address, PortAddress());
        EXPECT_FALSE(call.opened);
    }
    EXPECT_TRUE(rig.port.writes.isEmpty());
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    rig.clock.Advance(1);
    EXPECT_EQ(rig.prompts.Messages(), QStringList{ConnectTexts::DetectionFailed});
    EXPECT_FALSE(rig.link.IsOpen());
}

TEST_F(ConnectDialogTest, EnterOfflineLeavesTheLinkAndStopsARunningSearch) {
    Make();
    Choose(Auto, Auto, Auto);
    Click("Command1");
    // Two seconds allow two opens before Command2 is pressed.
    rig.clock.Advance(2000);
    Click("Command2");

    EXPECT_EQ(rig.state.LinkTask, TaskCode::NoLink);
    EXPECT_EQ(rig.panels.PanelText(1), QStringLiteral(u"未连接"));
    EXPECT_EQ(rig.panels.PanelText(2), QStringLiteral(u"参数来源：无"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(enteredOffline, 1);
    // No further opens in 100 s show that entering offline stopped the search, and a stopped
    // search reports nothing.
    rig.clock.Advance(100'000);
    EXPECT_EQ(rig.port.opens.size(), 2);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

struct CloseCase {
    const char* name;
    bool answerOk;
    bool byEscape;
};

class CloseQuestionTest : public ConnectDialogTest,
                          public testing::WithParamInterface<CloseCase> {};

// Both the close box (`close`) and Escape (`reject`) ask the same question. Only an OK answer
// emits QuitConfirmed, and the dialog stays visible either way.
TEST_P(CloseQuestionTest, AsksBeforeQuittingAndNeverClosesItself) {
    Make();
    rig.prompts.questionAnswers = {GetParam().answerOk};
    if (GetParam().byEscape)
        dialog->reject();
    else
        dialog->close();
    EXPECT_EQ(rig.prompts.Questions(), QStringList{QStringLiteral(u"是否退出程序？")});
    EXPECT_EQ(quit, GetParam().answerOk ? 1 : 0);
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         testing::Values(CloseCase{"CloseBoxCancel", false, false},
                                         CloseCase{"CloseBoxOk", true, false},
                                         CloseCase{"EscapeCancel", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectDialogTest, ConnectWithoutListsReportsTheError) {
    // The lister throws, so the failure is reported while the dialog is built.
    Make([]() -> QList<PortEntry> { throw std::runtime_error("no port listing"); });
    EXPECT_EQ(rig.prompts.Messages(), QStringList{ConnectTexts::InitFailed});
    Click("Command1");
    EXPECT_EQ(rig.prompts.Messages().last(), QStringLiteral(u"连接进入出错啦！"));
    // After the error the dialog's Timer1 is left unarmed, so no attempt is scheduled.
    EXPECT_FALSE(test::LinkProbe::Timer1(*dialog).IsArmed());
}

TEST_F(ConnectDialogTest, FailureLeadsWithEachPortThatCouldNotBeOpenedAndWhy) {
    rig.line.SetModulePort({});
    // Only COM3 is present, and nothing answers there.
    rig.line.SetPresentPorts({PortAddress::Local(3)});
    // A device of no group on this machine: the dialout hint is FailureHints' to give.
    rig.line.SetOpenError(PortAddress::Local(1), PortOpenError::NoPermission, "/dev/no-ttyS0");
    rig.line.SetOpenError(PortAddress::Local(2), PortOpenError::Busy, "/dev/ttyS1");
    rig.line.SetOpenError(PortAddress::Local(34), PortOpenError::Busy, "/dev/ttyUSB1");
    rig.line.SetOpenError(PortAddress::Local(66), PortOpenError::NotFound, "/dev/ttyACM1");
    Make(ConnectRig::Ports({{PortAddress::Local(1), "/dev/no-ttyS0"},
                            {PortAddress::Local(2), "/dev/ttyS1"},
                            {PortAddress::Local(3), "/dev/ttyUSB0"},
                            {PortAddress::Local(34), "/dev/ttyUSB1"},
                            {PortAddress::Local(66), "/dev/ttyACM1"}}));
    // Five ports with a fixed baud and six formats give 30 candidates, opened at 1000 … 30 000 ms,
    // so the report is due at 31 000.
    Choose(Auto, "9600", Auto);
    Click("Command1");
    rig.clock.Advance(31'000);

    // The report lists each port whose open failed, in list order with its device path and reason,
    // and COM3 is absent because it opened. The detection-failed text follows. Two busy ports
    // still bring the ModemManager hint only once, at the end.
    const QStringList expected = {
        QStringLiteral(u"COM1（/dev/no-ttyS0）：没有权限。"),
        QStringLiteral(u"COM2（/dev/ttyS1）：被其他程序占用。"),
        QStringLiteral(u"COM34（/dev/ttyUSB1）：被其他程序占用。"),
        QStringLiteral(u"COM66（/dev/ttyACM1）：不存在。"),
        ConnectTexts::DetectionFailed,
        QStringLiteral(u"USB 串口可能被 ModemManager 占用，可用以下命令停止它："),
        QStringLiteral("sudo systemctl stop ModemManager"),
    };
    EXPECT_EQ(rig.prompts.Messages(), QStringList{expected.join('\n')});
}

// COM3 with baud and format on auto gives 54 candidates.
TEST_F(ConnectDialogTest, SearchShowsTheCandidateInFlightAndCanBeStopped) {
    rig.line.SetModulePort({});
    Make();
    Choose("COM3", Auto, Auto);
    Click("Command1");
    auto* button = dialog->findChild<QPushButton*>("Command1");
    auto* status = dialog->findChild<QLabel*>("SearchStatus");
    auto* bar = dialog->findChild<QProgressBar*>("SearchProgress");
    EXPECT_EQ(button->text(), QStringLiteral(u"停止"));
    // While searching, Command1 becomes the stop button and the lists are disabled.
    EXPECT_FALSE(Combo("Combo1")->isEnabled());

    rig.clock.Advance(5000);
    // At 5000 ms the fifth candidate is in flight: format order N,8,1, N,8,2, O,8,1, O,8,2, E,8,1
    // puts 1200,E,8,1 fifth. The progress bar reads 5 of 54.
    EXPECT_EQ(status->text(), QStringLiteral(u"正在尝试 COM3 1200,E,8,1（5/54）"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(bar->maximum(), 54);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"正在连接，请等待……"));
    EXPECT_TRUE(rig.link.IsOpen());

    // Stopping restores the button text and the lists, hides the status, and closes the link. No
    // further opens follow, and no failure message is shown.
    Click("Command1");
    EXPECT_EQ(button->text(), QStringLiteral(u"连接进入"));
    EXPECT_TRUE(Combo("Combo1")->isEnabled());
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(rig.link.IsOpen());
    EXPECT_TRUE(dialog->isVisible());
    rig.clock.Advance(100'000);
    EXPECT_EQ(rig.port.opens.size(), 5);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_EQ(detected, 0);

    // The lists are the dialog's again: the next click searches anew.
    rig.line.SetModulePort(PortAddress::Local(3));
    Choose("COM3", "9600", "N,8,1");
    Click("Command1");
    // 1200 ms cover the one-second wait before the open plus the module's answer.
    rig.clock.Advance(1200);
    EXPECT_EQ(detected, 1);
}

// The progress row has its room from the first show: the dialog does not move its buttons or
// change its size when a search starts, shows a long candidate or ends.
TEST_F(ConnectDialogTest, KeepsOneSizeFromFirstShowThroughASearch) {
    rig.line.SetModulePort({});
    Make();
    const auto settledSize = [this] {
        // Posted layout requests are handled first, so the size read is the one after any pending
        // relayout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return dialog->size();
    };
    const QSize first = settledSize();
    Choose(Auto, Auto, Auto);
    Click("Command1");
    EXPECT_EQ(settledSize(), first) << "searching";
    rig.clock.Advance(5000);
    EXPECT_EQ(settledSize(), first) << "showing a candidate";
    Click("Command1"); // 停止
    EXPECT_EQ(settledSize(), first) << "after the search";
}

TEST_F(ConnectDialogTest, LastKnownSettingsArePreselectedAndTriedFirst) {
    // The module is set to 57600,E,8,2, with 57600 the eighth baud (index 7). 7 × 6 = 42
    // candidates come before it, and E,8,2 is that baud's sixth format, so detection takes 48
    // opens on the single port.
    ASSERT_TRUE(rig.module.SetLine({57600, sim::Parity::Even, 8, 2}));
    Make();
    Choose(Auto, Auto, Auto);
    Click("Command1");
    rig.clock.Advance(60'000);
    ASSERT_EQ(detected, 1);
    EXPECT_EQ(rig.port.opens.size(), 48);

    // The next start: the dialog shows the last connection, and with every list on "自动识别"
    // that candidate comes first, the others in their usual order after it.
    rig.port.opens.clear();
    // The second dialog, built after a detection, preselects the last connection in its lists.
    Make(ConnectRig::Ports({{PortAddress::Local(1), {}}, {PortAddress::Local(3), {}}}));
    EXPECT_EQ(Combo("Combo1")->currentText(), "COM3");
    EXPECT_EQ(Combo("Combo2")->currentText(), "57600");
    EXPECT_EQ(Combo("Combo3")->currentText(), "E,8,2");
    Choose(Auto, Auto, Auto);
    Click("Command1");
    // Each port walks its own list: COM3's starts with the last connection.
    const auto list = test::LinkProbe::CandidateList(*dialog);
    // COM3 holds the last connection, so its whole 54-candidate block (list[0] to list[53]) comes
    // before COM1's block, even though COM1 is listed first. The known candidate leads COM3's
    // block, and the rest keep their usual order.
    ASSERT_EQ(list.size(), 108);
    EXPECT_EQ(list[0].Text(), "00357600,E,8,2");
    EXPECT_EQ(list[1].Text(), "0031200,N,8,1");
    EXPECT_EQ(list[54].Text(), "0011200,N,8,1");
    EXPECT_EQ(list[107].Text(), "001115200,E,8,2");

    // The known candidate is tried first and answers, so one open gives the second detection.
    rig.clock.Advance(1200);
    EXPECT_EQ(rig.port.opens.size(), 1);
    EXPECT_EQ(detected, 2);
}

TEST_F(ConnectDialogTest, PortListFollowsAdaptersWhileShownAndKeepsTheChoice) {
    QList<PortEntry> ports = {{PortAddress::Local(1), "/dev/ttyS0"},
                              {PortAddress::Local(3), "/dev/ttyUSB0"}};
    // The lister captures `ports` by reference, so edits to the list show up at the dialog's next
    // refresh, one second later.
    Make([&ports] { return ports; });
    Choose("COM3", "9600", "N,8,1");

    ports.append({PortAddress::Local(34), "/dev/ttyUSB1"});
    rig.clock.Advance(1000);
    // Three ports plus the network and auto-detect items make five. The new port takes its place
    // by number, and the current choice stays on COM3.
    EXPECT_EQ(Combo("Combo1")->count(), 5);
    EXPECT_EQ(Combo("Combo1")->itemText(2), "COM34");
    EXPECT_EQ(Combo("Combo1")->currentText(), "COM3");
    EXPECT_EQ(Combo("Combo1")->itemData(2, Qt::ToolTipRole).toString(), "/dev/ttyUSB1");

    ports.removeFirst();
    rig.clock.Advance(1000);
    EXPECT_EQ(Combo("Combo1")->count(), 4);
    EXPECT_EQ(Combo("Combo1")->currentText(), "COM3");

    // Hiding the dialog disarms its port refresh timer.
    dialog->hide();
    EXPECT_FALSE(test::LinkProbe::PortRefreshTimer(*dialog).IsArmed());
}

} // namespace
} // namespace mv47
