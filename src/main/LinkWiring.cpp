#include "main/LinkWiring.h"

#include "link/StartupRead.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/ConnectDialog.h"
#include "main/MainTexts.h"
#include "main/MainWindow.h"
#include "main/OverviewPage.h"
#include "main/WaitBox.h"

namespace mv47 {

StartupRead& WireLinkWindows(MainWindow& window, const PortLister& listPorts, StartWith startWith) {
    ToolServices& services = window.Services();
    StartupRead& read = window.Own(std::make_unique<StartupRead>(services, window));
    const auto showOverviewRefreshed = [&window] {
        window.ShowOverview();
        window.Overview()->UpdataChange();
    };
    ItemJob& job = read.Job();
    QObject::connect(&job, &LinkJob::Started, &window, [&window] {
        window.ShowOverview();
        window.ShowWaitBox()->SetProgress(0, StartupReadCount);
    });
    // The overview fills in as the values arrive, from the parameter store.
    QObject::connect(&job, &LinkJob::Progress, &window, [&window](int done, int count) {
        if (WaitBox* box = window.CurrentWaitBox())
            box->SetProgress(done, count);
    });
    QObject::connect(&job, &LinkJob::Done, &window, [&window, showOverviewRefreshed] {
        window.HideWaitBox();
        showOverviewRefreshed();
    });
    QObject::connect(&job, &LinkJob::Failed, &window, [&window] { window.HideWaitBox(); });
    // The values read before the stop are shown.
    QObject::connect(&job, &LinkJob::Stopped, &window, showOverviewRefreshed);
    // After a factory reset no value on screen may be the module's old one.
    QObject::connect(&window, &MainWindow::ResetConfirmed, &read, &StartupRead::CheckMV47);

    // One connect dialog serves the start and every later "连接模块…"; it hides itself when done.
    const auto connectDialog = [&window, &read, listPorts] {
        if (auto* dialog = window.findChild<ConnectDialog*>())
            return dialog;
        auto* dialog = new ConnectDialog(window.Services(), window, &window, listPorts);
        QObject::connect(dialog, &ConnectDialog::ModuleDetected, &read,
                         &StartupRead::StartAfterDetection);
        QObject::connect(dialog, &ConnectDialog::OfflineEntered, &window, &MainWindow::OpenFile);
        QObject::connect(dialog, &ConnectDialog::QuitConfirmed, &window, &MainWindow::Quit);
        return dialog;
    };
    if (startWith == StartWith::ConnectDialog)
        QObject::connect(&window, &MainWindow::StartUpDue, &window,
                         [connectDialog] { connectDialog()->open(); });
    QObject::connect(&window, &MainWindow::ConnectModuleRequested, &window,
                     [connectDialog] { connectDialog()->OpenAgain(); });
    QObject::connect(&window, &MainWindow::RereadRequested, &window, [&window, &read] {
        if (!window.Services().link.IsOpen()) {
            window.Services().prompts.Warning(MainTexts::PortNotOpen);
            return;
        }
        read.CheckMV47();
    });
    // Built on first use and kept, like every window that hides itself when done.
    QObject::connect(&window, &MainWindow::ChangePortRequested, &window, [&window, listPorts] {
        auto* dialog = window.findChild<ChangePortDialog*>();
        if (!dialog)
            dialog = new ChangePortDialog(window.Services(), window, &window, listPorts);
        dialog->open();
    });
    return read;
}

} // namespace mv47
