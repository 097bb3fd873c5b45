#pragma once

#include "ToolDriving.h"
#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/MainWindow.h"
#include "main/ToolWiring.h"
#include "platform/AddressedPort.h"
#include "platform/QtTimer.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

namespace mv47::test {

// Far above what each step needs (a few seconds at most), for a machine busy with other tests.
inline constexpr int PatienceMs = 30000;

// The tool as the application builds it, on real time and the machine's serial ports, with
// scripted boxes that never block.
struct RealTool {
    SharedState state;
    QtTimerFactory timers;
    AddressedPort port{SystemSerialPorts()};
    ScriptedPrompts prompts;
    ResponseParser parser{state};
    SerialLink link{state, port, timers, prompts, parser};
    LinkSession session{state, parser};
    ToolServices services{state, timers, prompts, parser, link, session};
    MainWindow window{services};
    int quits = 0;

    RealTool() {
        window.SetQuitCommand([this] { ++quits; });
        WireTool(window);
    }

    ConnectDialog* ConnectDialogShown() {
        const bool shown = QTest::qWaitFor(
            [this] { return Form1(window) != nullptr && Form1(window)->isVisible(); }, PatienceMs);
        EXPECT_TRUE(shown) << "the connect dialog is up";
        return shown ? Form1(window) : nullptr;
    }
    bool WaitForBox() {
        return QTest::qWaitFor([this] { return !prompts.shown.empty(); }, PatienceMs);
    }
    // Until the start-up read has ended (the status bar names the module as the values' source)
    // or a box came up in its place.
    bool StartupReadEndedOrBoxShown() {
        return QTest::qWaitFor(
            [this] {
                return window.PanelText(2) == QStringLiteral("参数来源：MV47") ||
                       !prompts.shown.empty();
            },
            PatienceMs);
    }

    QString FirstBox() const { return prompts.shown.empty() ? QString() : prompts.shown[0].text; }
};

} // namespace mv47::test
