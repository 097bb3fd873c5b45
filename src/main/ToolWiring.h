#pragma once

#include "link/LinkLists.h"
#include "platform/PortNames.h"
#include "platform/SerialPortFactory.h"

#include <QString>

namespace mv47 {

class MainWindow;

// Plugs every window and command of the tool into the main window: the connection windows and
// the start-up read, the five settings pages, the setup wizard, the test console, the parameter
// file commands, Set all, the journal and the provisioning window, whose station opens its ports
// with `ports`. The objects made here live as long as the window.
//
// With a file to open, the tool starts with it (as "打开" would, with its messages) in place of
// the connect dialog; when it cannot be opened the connect dialog follows its message.
void WireTool(MainWindow& window, const PortLister& listPorts = ListSerialPorts,
              const QString& fileToOpen = {}, const SerialPortFactory& ports = SystemSerialPorts());

} // namespace mv47
