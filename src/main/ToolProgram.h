#pragma once

#include "core/SharedState.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/MainWindow.h"
#include "platform/AddressedPort.h"
#include "platform/QtTimer.h"
#include "platformui/QtUserPrompts.h"
#include "protocol/ResponseParser.h"

class QApplication;

namespace mv47 {

// Names the application and gives it its icon and its language (--lang, the remembered choice or
// the locale; see UseLanguage). The name is ASCII ("mv47tool"): the window system's class of the
// windows is made from it and the desktop entry's StartupWMClass names it. The boxes carry the
// product's name as their title.
void PrepareToolApplication(QApplication& app);

// The tool as its program runs it: the machine's serial ports, real timers and the standard
// boxes over the main window, with every window and command wired into it. Shown by the caller.
// Given a parameter file, the tool opens it at start in place of the connect dialog.
class ToolProgram {
public:
    explicit ToolProgram(const QString& fileToOpen = {});
    MainWindow& Window() { return window_; }

private:
    SharedState state_;
    QtTimerFactory timers_;
    AddressedPort port_{SystemSerialPorts()};
    QtUserPrompts prompts_;
    ResponseParser parser_{state_};
    SerialLink link_{state_, port_, timers_, prompts_, parser_};
    LinkSession session_{state_, parser_};
    ToolServices services_{state_, timers_, prompts_, parser_, link_, session_};
    MainWindow window_{services_};
};

} // namespace mv47
