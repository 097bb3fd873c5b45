#include "main/LinkWiring.h"

#include "link/StartupRead.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/ConnectDialog.h"
#include "main/MainWindow.h"
#include "main/OverviewPage.h"

namespace mv47 {

StartupRead& WireLinkWindows(MainWindow& window, const PortLister& listPorts) {
    ToolServices& services = window.Services();
    StartupRead& read = window.Own(std::make_unique<StartupRead>(services, window));
    const auto showOverviewRefreshed = [&window] {
        window.ShowOverview();
        window.Overview()->UpdataChange();
    };
    read.Hooks().started = [&window] {
        window.ShowOverview();
        window.ShowWaitBox();
    };
    read.Hooks().done = [&window, showOverviewRefreshed] {
        window.HideWaitBox();
        showOverviewRefreshed();
    };
    read.Hooks().failed = [&window] { window.HideWaitBox(); };
    // The values read before the stop are shown.
    read.Hooks().stopped = showOverviewRefreshed;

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
