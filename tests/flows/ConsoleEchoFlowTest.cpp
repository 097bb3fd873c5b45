// The test console on real time and a real serial port, with mv47-sim behind a pseudo-terminal
// echoing user data in its data mode.
#include "SimulatorProcess.h"
#include "consoleui/TestConsole.h"
#include "core/SharedState.h"
#include "core/StoreSlots.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "platform/AddressedPort.h"
#include "platform/QtTimer.h"
#include "protocol/ParamText.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int PatienceMs = 30000;
constexpr int EchoFlowCom = 93;

// A reply four times the size of the command buffer comes back whole: no byte replaced.
TEST(ConsoleOnSimulator, A4096ByteEchoIsShownWhole) {
    PortFolder ports;
    ASSERT_TRUE(ports.IsValid());
    SimulatorProcess simulator(ports.Path(), EchoFlowCom, {u"--data-mode"_s});
    ASSERT_TRUE(simulator.WaitUntilReady()) << simulator.Failure().toStdString();

    SharedState state;
    QtTimerFactory timers;
    AddressedPort port{SystemSerialPorts()};
    ScriptedPrompts prompts;
    ResponseParser parser{state};
    SerialLink link{state, port, timers, prompts, parser};
    LinkSession session{state, parser};
    ToolServices services{state, timers, prompts, parser, link, session};
    ReadParamText(state.Params, Slot::ApplicationMode, u"GPRS透明回传"_s);
    ReadParamText(state.Params, Slot::PassiveMode, OffText);
    ASSERT_TRUE(link.OpenPort(PortAddress::Local(EchoFlowCom), u"9600,N,8,1"_s));

    TestConsole console(services);
    QByteArray data;
    for (int i = 0; i < 4096; ++i)
        data.append(char(i % 256));
    const QString spaced = QString::fromLatin1(data.toHex(' ').toUpper());
    console.findChild<QLineEdit*>(u"Text2"_s)->setText(spaced);
    console.findChild<QAbstractButton*>(u"Command1"_s)->click();

    const auto* shown = console.findChild<QLineEdit*>(u"Text3"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->text().isEmpty(); }, PatienceMs));
    QTest::qWait(500); // a reply split by the line would show a second frame by now
    EXPECT_EQ(shown->text().size(), spaced.size());
    EXPECT_EQ(shown->text().mid(3 * 1000, 2), u"E8"_s) << "byte 1000";
    EXPECT_EQ(shown->text(), spaced);
    EXPECT_EQ(console.Record().ReceivedBytes(), 4096);
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

} // namespace
} // namespace mv47::test
