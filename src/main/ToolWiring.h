#pragma once

#include "link/LinkLists.h"
#include "platform/PortNames.h"

namespace mv47 {

class MainWindow;

// Plugs every window and command of the tool into the main window: the connection windows and
// the start-up read, the five settings pages, the setup wizard, the test console, the parameter
// file commands and Set all. The objects made here live as long as the window.
void WireTool(MainWindow& window, const PortLister& listPorts = ListSerialPorts);

} // namespace mv47
