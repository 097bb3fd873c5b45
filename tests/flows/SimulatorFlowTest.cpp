// The whole tool on real time, the real serial port and the real mv47-sim behind a
// pseudo-terminal: what a technician sees with a module on the bench.
#include "RealTool.h"
#include "SimulatorProcess.h"
#include "ToolDriving.h"
#include "core/SharedState.h"
#include "core/StoreSlots.h"
#include "link/LastKnownLink.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/NetworkPortDialog.h"
#include "linkui/NetworkPortTexts.h"
#include "main/AboutBox.h"
#include "main/MainWindow.h"
#include "main/ToolWiring.h"
#include "platform/AddressedPort.h"
#include "platform/QtTimer.h"
#include "protocol/ParamText.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"
#include "support/SerialServerProcess.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// COM numbers in the nineties are aliases in each test's own port folder.
constexpr int ReadFlowCom = 91;
constexpr int ConsoleFlowCom = 92;
constexpr int KnownLinkFlowCom = 93;
constexpr int ParallelFlowComs[] = {94, 95, 96};
constexpr int ServedFlowCom = 97;

// Opens the serial page, sets the application mode and target address and writes them; the
// module must confirm both. The page is left open in page.
void WriteSerialPage(RealTool& tool, QWidget*& page) {
    Trigger(tool.window, u"sSerial"_s);
    page = tool.window.Children().Get<QWidget>(u"Form8"_s);
    ASSERT_NE(page, nullptr);
    Choose(*page, u"Combo1"_s, u"GPRS透明固定"_s);
    Type(*page, u"Text4"_s, u"1234"_s);
    Click(*page, u"Command3"_s);
    ASSERT_TRUE(tool.WaitForBox());
    EXPECT_EQ(tool.prompts.Messages(), QStringList{u"参数设置完成！"_s});
}

TEST(ToolOnSimulator, ConnectsReadsEverythingThenAPageWriteIsQueriedBack) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), ReadFlowCom);
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();

    RealTool tool;
    ConnectDialog* dialog = tool.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Choose(*dialog, u"Combo1"_s, u"COM91"_s);
    Choose(*dialog, u"Combo2"_s, u"9600"_s);
    Choose(*dialog, u"Combo3"_s, u"N,8,1"_s);
    Click(*dialog, u"Command1"_s);
    ASSERT_TRUE(tool.StartupReadEndedOrBoxShown()) << "the start-up read did not end";
    EXPECT_TRUE(tool.prompts.shown.empty()) << tool.FirstBox().toStdString();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tool.window.PanelText(1), u"已连接 COM91 9600,N,8,1"_s);
    EXPECT_EQ(ParamText(tool.state.Params, Slot::ModuleVersion), u"MV4701"_s);
    EXPECT_EQ(OverviewText(tool.window, 2), u"MV4701"_s);
    EXPECT_EQ(OverviewText(tool.window, 15), u"9600"_s);
    EXPECT_EQ(OverviewText(tool.window, 23), u"4660"_s);

    QWidget* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(WriteSerialPage(tool, page));

    // The page and the store forget the values, so only the module's answers can bring them back.
    tool.prompts.Clear();
    ReadParamText(tool.state.Params, Slot::ApplicationMode, {});
    ReadParamText(tool.state.Params, Slot::TargetAddress, {});
    Choose(*page, u"Combo1"_s, u"GPRS透明回传"_s);
    Click(*page, u"Command2"_s);
    ASSERT_TRUE(tool.WaitForBox());
    EXPECT_EQ(tool.prompts.Messages(), QStringList{u"参数查询完成！"_s});
    EXPECT_EQ(Shown(*page, u"Combo1"_s), u"GPRS透明固定"_s);
    EXPECT_EQ(TextOf(*page, u"Text4"_s), u"1234"_s);
}

TEST(ToolOnSimulator, AModuleAtItsLastKnownSettingsIsFoundInOneAttempt) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), KnownLinkFlowCom,
                               {u"--baud"_s, u"57600"_s, u"--format"_s, u"E,8,2"_s});
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();
    SaveLastKnownLink(KnownLinkOf(u"COM93"_s, u"57600,E,8,2"_s));

    RealTool tool;
    ConnectDialog* dialog = tool.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(*dialog, u"Combo1"_s), u"COM93"_s);
    EXPECT_EQ(Shown(*dialog, u"Combo2"_s), u"57600"_s);
    EXPECT_EQ(Shown(*dialog, u"Combo3"_s), u"E,8,2"_s);
    // Wherever it stands in the lists, the last connection is tried first.
    for (const QString& list : {u"Combo1"_s, u"Combo2"_s, u"Combo3"_s})
        Choose(*dialog, list, u"自动识别"_s);
    Click(*dialog, u"Command1"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, PatienceMs))
        << "the module was not found";
    // Its first attempt on its port, whether the machine has other ports searched beside it.
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"SearchStatus"_s)
                    ->text()
                    .contains(u"COM93 57600,E,8,2（1/54）"_s))
        << dialog->findChild<QLabel*>(u"SearchStatus"_s)->text().toStdString();
    EXPECT_EQ(tool.window.PanelText(1), u"已连接 COM93 57600,E,8,2"_s);
}

TEST(ToolOnSimulator, PreparedOfflineThenAttachedTheConsoleExchangesDataUntilTheModuleGoes) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), ConsoleFlowCom, {u"--data-mode"_s});
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString path = files.filePath(u"bench.MV47"_s);
    ASSERT_TRUE(WriteParamFile(path, {{36, u"关闭"_s}, {38, u"GPRS透明回传"_s}}));

    RealTool tool;
    tool.prompts.fileAnswers.push_back(path);
    ConnectDialog* dialog = tool.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command2"_s);
    EXPECT_EQ(tool.window.PanelText(2), u"参数来源：文件 bench"_s);

    // The about box's picture leads to the change-port dialog.
    tool.window.show();
    AboutBox* about = tool.window.ShowAbout();
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(Find<QLabel>(*about, u"Image1"_s), Qt::LeftButton);
    auto* changePort = tool.window.findChild<ChangePortDialog*>();
    ASSERT_NE(changePort, nullptr);
    EXPECT_TRUE(changePort->isVisible());
    Choose(*changePort, u"Combo1"_s, u"COM92"_s);
    Click(*changePort, u"Command1"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tool.window.PanelText(1) == u"已连接 COM92 9600,N,8,1"_s; }, PatienceMs));
    EXPECT_FALSE(changePort->isVisible());

    Trigger(tool.window, u"sTest"_s);
    QWidget* console = tool.window.Children().Find(u"Form13"_s);
    ASSERT_NE(console, nullptr);
    Click(*console, u"Option1_0"_s); // HEX
    Type(*console, u"Text2"_s, u"31 32 33"_s);
    Click(*console, u"Command1"_s);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return TextOf(*console, u"Text3"_s) == u"31 32 33"_s; }, PatienceMs))
        << "no echo shown";
    const auto* log = Find<QPlainTextEdit>(*console, u"Text1"_s);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->toPlainText().split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"接收(12:00:00.000)：31 32 33  |123|"_s,
                           u"发送(12:00:00.000)：31 32 33  |123|"_s}));
    EXPECT_TRUE(tool.prompts.Messages().isEmpty()) << tool.FirstBox().toStdString();

    // The adapter is pulled: the status bar and one message say so at once.
    simulator.Stop();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tool.window.PanelText(1) == u"未连接"_s; }, PatienceMs));
    ASSERT_EQ(tool.prompts.Messages().size(), 1);
    EXPECT_TRUE(tool.prompts.Messages().first().startsWith(u"串口 COM92 已断开"_s))
        << tool.FirstBox().toStdString();
}

TEST(ToolOnSimulator, AutoDetectSearchesEveryPortAtOnceAndTakesUpTheOneThatAnswered) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    // Two lines where nothing answers, the module on the last one at its 7th candidate.
    SimulatorProcess mute1(ports.Path(), ParallelFlowComs[0], {u"--silent-after"_s, u"0"_s});
    SimulatorProcess mute2(ports.Path(), ParallelFlowComs[1], {u"--silent-after"_s, u"0"_s});
    SimulatorProcess module(ports.Path(), ParallelFlowComs[2], {u"--baud"_s, u"2400"_s});
    for (SimulatorProcess* simulator : {&mute1, &mute2, &module})
        ASSERT_TRUE(simulator->WaitUntilReady()) << simulator->Failure().toStdString();

    RealTool tool;
    ConnectDialog* dialog = tool.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    for (const QString& list : {u"Combo1"_s, u"Combo2"_s, u"Combo3"_s})
        Choose(*dialog, list, u"自动识别"_s);
    Click(*dialog, u"Command1"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->findChild<QLabel*>(u"SearchStatus"_s)->text().contains(u"COM95"_s); },
        PatienceMs));
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"SearchStatus"_s)->text().contains(u"COM94"_s));

    // The read runs on the tool's own port, which took the line up after the search let it go.
    ASSERT_TRUE(tool.StartupReadEndedOrBoxShown()) << "the start-up read did not end";
    EXPECT_TRUE(tool.prompts.shown.empty()) << tool.FirstBox().toStdString();
    EXPECT_EQ(tool.window.PanelText(1), u"已连接 COM96 2400,N,8,1"_s);
    EXPECT_EQ(ParamText(tool.state.Params, Slot::ModuleVersion), u"MV4701"_s);
}

// The windows on a module behind ser2net: the address typed into "网络串口…", the baud rate
// found over RFC 2217, the start-up read and a page write; then the server goes away in the
// middle of a read, which ends with one message.
TEST(ToolOnSimulator, ReadsAndWritesAModuleOnASerialServerAndSaysOnceWhenItGoes) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), ServedFlowCom,
                               {u"--baud"_s, u"19200"_s, u"--format"_s, u"E,8,1"_s});
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();
    const QString device =
        QFileInfo(QDir(ports.Path()).filePath(u"COM%1"_s.arg(ServedFlowCom))).canonicalFilePath();
    SerialServerProcess server(device);
    if (!server.Ready())
        GTEST_SKIP() << server.Failure().toStdString();

    RealTool tool;
    ConnectDialog* dialog = tool.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    auto* portList = dialog->findChild<QComboBox*>(u"Combo1"_s);
    const int entry = portList->findText(NetworkPortTexts::ListEntry);
    portList->setCurrentIndex(entry);
    Q_EMIT portList->activated(entry);
    auto* asked = dialog->findChild<NetworkPortDialog*>();
    ASSERT_NE(asked, nullptr);
    asked->findChild<QLineEdit*>(u"HostEdit"_s)->setText(server.Rfc2217().Host());
    asked->findChild<QSpinBox*>(u"PortSpin"_s)->setValue(server.Rfc2217().TcpPort());
    asked->findChild<QComboBox*>(u"KindCombo"_s)->setCurrentText(NetworkPortTexts::KindRfc2217);
    asked->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    Choose(*dialog, u"Combo2"_s, u"自动识别"_s); // 19200 is the sixth rate
    Choose(*dialog, u"Combo3"_s, u"E,8,1"_s);
    Click(*dialog, u"Command1"_s);
    ASSERT_TRUE(tool.StartupReadEndedOrBoxShown()) << "the start-up read did not end";
    EXPECT_TRUE(tool.prompts.shown.empty()) << tool.FirstBox().toStdString();
    EXPECT_EQ(tool.window.PanelText(1), u"已连接 "_s + server.Rfc2217().Name() + u" 19200,E,8,1"_s);
    EXPECT_EQ(OverviewText(tool.window, 23), u"4660"_s);

    QWidget* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(WriteSerialPage(tool, page));

    tool.prompts.Clear();
    Trigger(tool.window, u"sReread"_s);
    QTest::qWait(1500); // a dozen of the 37 items
    server.Stop();
    ASSERT_TRUE(tool.WaitForBox());
    QTest::qWait(3000); // the read's watchdog would have given up by now
    ASSERT_EQ(tool.prompts.Messages().size(), 1)
        << tool.prompts.Messages().join(u'|').toStdString();
    EXPECT_TRUE(tool.prompts.Messages().first().startsWith(u"串口 "_s + server.Rfc2217().Name()))
        << tool.FirstBox().toStdString();
    EXPECT_EQ(tool.window.PanelText(1), u"未连接"_s);
}

} // namespace
} // namespace mv47::test
