#pragma once

#include "link/LinkLists.h"
#include "platform/PortNames.h"

namespace mv47 {

class MainWindow;
class StartupRead;

// What the tool shows when its window has loaded (Timer4).
enum class StartWith { ConnectDialog, SomethingElse };

// Plugs the connection windows into the main window: the connect dialog Form1 when Timer4
// fires (unless the tool starts with something else) and on "连接模块…", the change-port dialog
// MSCom behind the about box's picture, and the start-up read, which the window keeps, which
// shows the overview and the wait box while it runs, and which "重新读取参数" runs again on the
// open port.
StartupRead& WireLinkWindows(MainWindow& window, const PortLister& listPorts = ListSerialPorts,
                             StartWith startWith = StartWith::ConnectDialog);

} // namespace mv47
