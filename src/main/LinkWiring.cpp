#include "main/LinkWiring.h"

#include "link/ChangePortDialog.h"
#include "link/ConnectDialog.h"
#include "link/StartupRead.h"
#include "main/MainWindow.h"
#include "main/OverviewPage.h"

namespace mv47 {

StartupRead& WireLinkWindows(MainWindow& window, const PortLister& listPorts) {
    ToolServices& services = window.Services();
    StartupRead& read = window.Own(std::make_unique<StartupRead>(services, window));
    read.Hooks().showOverview = [&window] { window.ShowOverview(); };
    read.Hooks().refreshOverview = [&window] { window.Overview()->UpdataChange(); };
    read.Hooks().showWaitBox = [&window] { window.ShowWaitBox(); };
    read.Hooks().hideWaitBox = [&window] { window.HideWaitBox(); };

    window.Hooks().startUp = [&window, &read, listPorts] {
        auto* dialog = new ConnectDialog(window.Services(), window, &window, listPorts);
        dialog->Hooks().onDetected = [&read] { read.StartAfterDetection(); };
        dialog->Hooks().onEnterOffline = [&window] { window.OpenFile(); };
        dialog->Hooks().onQuit = [&window] { window.Quit(); };
        dialog->open();
    };
    // Built on first use and kept, like every window that hides itself when done.
    window.Hooks().openChangePort = [&window, listPorts] {
        auto* dialog = window.findChild<ChangePortDialog*>();
        if (!dialog)
            dialog = new ChangePortDialog(window.Services(), window, &window, listPorts);
        dialog->open();
    };
    return read;
}

} // namespace mv47
