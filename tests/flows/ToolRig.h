#pragma once

#include "ToolDriving.h"
#include "main/MainWindow.h"
#include "main/ToolWiring.h"
#include "support/ServicesRig.h"

namespace mv47::test {

// The whole tool as the application builds it, on the virtual clock, with a simulated module on
// COM1 (the only port of the machine) set to 9600,N,8,1 until a test sets its line; a port the
// provisioning station opens reaches the same module. The quit command only counts.
struct ToolRig : ServicesRig {
    static constexpr qint64 StartUpMs = 100; // Timer4 opens the connect dialog

    MainWindow window{services};
    int quits = 0;

    // `fileToOpen`: the parameter file given on the program's command line.
    explicit ToolRig(const QString& fileToOpen = {}) {
        window.SetQuitCommand([this] { ++quits; });
        WireTool(
            window,
            [] {
                return QList<PortEntry>{{PortAddress::Local(1), QStringLiteral("/dev/null")}};
            },
            fileToOpen,
            [this](const PortAddress&) {
                return std::make_unique<SimulatedSerialPort>(clock, module);
            });
    }

    ConnectDialog* ConnectDialogShown() {
        clock.Advance(StartUpMs);
        ConnectDialog* dialog = Form1(window);
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible()) << "the connect dialog is up";
        return dialog;
    }

    // "连接进入" with the dialog's defaults (COM1, 9600, N,8,1), then the start-up read to its end.
    void ConnectAndReadEverything() {
        if (ConnectDialog* dialog = ConnectDialogShown())
            Click(*dialog, QStringLiteral("Command1"));
        clock.Advance(1200 + 100 + 10000); // the probe, Timer5, 37 reads
        EXPECT_EQ(window.PanelText(2), QStringLiteral(u"参数来源：MV47"));
        prompts.Clear();
        port.ClearWritten();
    }

    template <class Window> Window* Child(const QString& name) {
        return window.Children().Get<Window>(name);
    }
    bool IsOnScreen(const QString& name) {
        const QWidget* child = window.Children().Find(name);
        return child != nullptr && child->isVisibleTo(&window);
    }
};

} // namespace mv47::test
