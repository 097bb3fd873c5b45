#include "main/ToolWiring.h"

#include "consoleui/TestConsole.h"
#include "files/FileCommands.h"
#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "journal/JournalTexts.h"
#include "journalui/JournalWindow.h"
#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"
#include "link/ModuleSearch.h"
#include "main/LinkWiring.h"
#include "main/MainTexts.h"
#include "main/MainWindow.h"
#include "main/ModuleJournal.h"
#include "main/OverviewPage.h"
#include "main/SetAll.h"
#include "main/WaitBox.h"
#include "main/WizardFlow.h"
#include "main/WizardIntroPage.h"
#include "main/WizardModePage.h"
#include "main/WizardServerPage.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/GprsChannelPage.h"
#include "pages/SerialChannelPage.h"
#include "pages/SmsChannelPage.h"
#include "provisioning/ProvisioningStation.h"
#include "provisioning/StationJournal.h"
#include "provisioningui/ProvisioningWindow.h"

namespace mv47 {

namespace {

// The settings pages: built on first use, refreshed from the store on every activation, saving
// into the current parameter file after each set.
template <class Page> void RegisterPage(MainWindow& window, const QString& name) {
    window.Children().Register(
        name, {[&window]() -> QWidget* {
                   auto* page = new Page(window.Services());
                   page->SetSaveCommand([&window] { return window.SaveFile(); });
                   return page;
               },
               [](QWidget& page) { static_cast<SettingsPage&>(page).OnActivated(); },
               ChildWindows::OnClose::Hide});
}

template <class Page> void RefreshPage(MainWindow& window, const QString& name) {
    if (auto* page = window.Children().Get<Page>(name))
        page->UpdataChange();
}

void WirePages(MainWindow& window) {
    RegisterPage<AddressModePage>(window, ChildName::AddressMode);
    RegisterPage<BasicAppPage>(window, ChildName::BasicApplication);
    RegisterPage<SerialChannelPage>(window, ChildName::SerialChannel);
    RegisterPage<GprsChannelPage>(window, ChildName::GprsChannel);
    RegisterPage<SmsChannelPage>(window, ChildName::SmsChannel);
}

WizardFlow& WireWizard(MainWindow& window) {
    WizardFlow& wizard = window.Own(
        std::make_unique<WizardFlow>(window.Services(), [&window] { return window.SaveFile(); }));
    QObject::connect(&wizard, &WizardFlow::WindowToShow, &window,
                     [&window](QWidget* shown) { window.Children().Show(shown->objectName()); });
    QObject::connect(&wizard, &WizardFlow::WriteGaveUp, &window,
                     [&window] { window.HideWaitBox(); });
    // The wizard fills its windows itself when it moves between them; an activation must not
    // refill a window the user is still editing.
    const auto keep = [](QWidget&) {};
    window.Children().Register(ChildName::SetupWizard,
                               {[&wizard] { return wizard.Form5(); }, keep, {}});
    window.Children().Register(QStringLiteral("Form6"),
                               {[&wizard] { return wizard.Form6(); }, keep, {}});
    window.Children().Register(QStringLiteral("Form7"),
                               {[&wizard] { return wizard.Form7(); }, keep, {}});
    return wizard;
}

void WireConsole(MainWindow& window) {
    window.Children().Register(
        ChildName::TestConsole,
        {[&window] { return new TestConsole(window.Services()); },
         [](QWidget& console) { static_cast<TestConsole&>(console).OnActivated(); },
         ChildWindows::OnClose::Destroy});
}

FileCommands& WireFiles(MainWindow& window, WizardFlow& wizard) {
    FileCommands& files = window.Own(std::make_unique<FileCommands>(
        window.Services().state, window.Services().prompts,
        [&window](const QString& text) { window.SetPanelText(StatusPanelSource, text); }));
    files.SetViewRefresh(StoreView::WizardMode, [&wizard] { wizard.Form6()->ShowData(); });
    files.SetViewRefresh(StoreView::WizardServer, [&wizard] { wizard.Form7()->ShowData(); });
    files.SetViewRefresh(StoreView::SerialAddressPage, [&window] {
        RefreshPage<AddressModePage>(window, ChildName::AddressMode);
    });
    files.SetViewRefresh(StoreView::BasicPage, [&window] {
        RefreshPage<BasicAppPage>(window, ChildName::BasicApplication);
    });
    files.SetViewRefresh(StoreView::SerialChannelPage, [&window] {
        RefreshPage<SerialChannelPage>(window, ChildName::SerialChannel);
    });
    files.SetViewRefresh(StoreView::GprsChannelPage, [&window] {
        RefreshPage<GprsChannelPage>(window, ChildName::GprsChannel);
    });
    files.SetViewRefresh(StoreView::SmsChannelPage,
                         [&window] { RefreshPage<SmsChannelPage>(window, ChildName::SmsChannel); });
    files.SetViewRefresh(StoreView::Overview, [&window] { window.Overview()->UpdataChange(); });

    QObject::connect(&window, &MainWindow::NewFileRequested, &window, [&files] { files.New(); });
    QObject::connect(&window, &MainWindow::OpenFileRequested, &window, [&files] { files.Open(); });
    window.SetSaveCommand([&files] { return files.Save(); });
    QObject::connect(&window, &MainWindow::SaveFileAsRequested, &window,
                     [&files] { files.SaveAs(); });
    return files;
}

void WireSetAll(MainWindow& window, FileCommands& files) {
    SetAllSources sources;
    sources.page = [&window](const QString& name) {
        return window.Children().Get<SettingsPage>(name);
    };
    sources.saveParamFile = [&files] { return files.SaveParamFile(); };
    SetAll& setAll = window.Own(std::make_unique<SetAll>(window.Services(), sources));
    QObject::connect(&setAll, &SetAll::WriteBegan, &window, [&window] { window.ShowWaitBox(); });
    QObject::connect(&setAll, &SetAll::WriteEnded, &window, [&window] { window.HideWaitBox(); });
    QObject::connect(&setAll, &SetAll::AllWritten, &window, [&window](int count) {
        window.ShowActivity(MainTexts::SetAllWritten.arg(count));
    });
    QObject::connect(&setAll, &SetAll::Progress, &window, [&window](int written, int count) {
        if (WaitBox* box = window.CurrentWaitBox())
            box->SetProgress(written, count);
    });
    QObject::connect(&window, &MainWindow::SetAllRequested, &setAll, &SetAll::Run);
}

// A port that goes away (an unplugged adapter) closes itself. The job in flight stops at once
// (it could only end in a failure message), the status bar says "未连接" and one message tells
// the user how to get back to the module. A candidate port failing during a search is only
// skipped: the search goes on.
void WirePortLoss(MainWindow& window, SerialPort& port) {
    QObject::connect(&port, &SerialPort::PortLost, &window, [&window](const QString& reason) {
        ToolServices& services = window.Services();
        if (dynamic_cast<ModuleSearch*>(services.session.Current()) != nullptr)
            return;
        services.session.Cancel();
        window.HideWaitBox();
        window.SetPanelText(StatusPanelLink, ConnectTexts::NotConnected);
        services.prompts.Warning(MainTexts::PortLost(services.link.Address().Name(), reason));
    });
}

// The journal of the changes this program makes, its listener on the link, and its window
// 操作记录, which follows it live. A journal that cannot be written is said once.
Journal& WireJournal(MainWindow& window) {
    Journal& journal = *new Journal(JournalFilePath(), QStringLiteral("mv47tool"), &window);
    new ModuleJournal(window.Services(), journal, &journal);
    QObject::connect(&journal, &Journal::TroubleFound, &window,
                     [&window](const JournalTrouble& trouble) {
                         window.Services().prompts.Warning(ShownJournalWording().Message(trouble));
                     });
    window.Children().Register(
        ChildName::Journal,
        {[&window, &journal] {
             return new JournalWindow(journal.Path(), window.Services().prompts, &journal);
         },
         [](QWidget& journalWindow) { static_cast<JournalWindow&>(journalWindow).Reload(); },
         ChildWindows::OnClose::Hide});
    return journal;
}

// Every port of the machine at every rate and format, the last-known settings first.
QList<LinkCandidate> StationCandidates(const PortLister& listPorts) {
    QStringList names;
    for (const PortEntry& entry : listPorts())
        names << entry.address.Name();
    QList<LinkCandidate> candidates = BuildCandidateList(names, BaudChoices(), FormatChoices());
    if (const auto known = LoadLastKnownLink())
        candidates = PreferKnownCandidate(candidates, *known);
    return candidates;
}

// 批量配置: the provisioning station on a port of its own, which the main window's link lets go
// of when the station takes it, at the main window's pace; each module it sets up is a run in
// the journal.
void WireProvisioning(MainWindow& window, const PortLister& listPorts,
                      const SerialPortFactory& ports, Journal& journal) {
    auto& station = *new ProvisioningStation(
        window.Services().timers, ports, [listPorts] { return StationCandidates(listPorts); },
        &window);
    new StationJournal(station, journal, &station);
    // Each module is set up at the pace the main window's link is switched to (快速通信).
    QObject::connect(&station, &ProvisioningStation::Starting, &window, [&window, &station] {
        station.Client().SetPace(window.Services().link.Pace());
    });
    QObject::connect(&station, &ProvisioningStation::Starting, &window, [&window] {
        ToolServices& services = window.Services();
        if (!services.link.IsOpen())
            return;
        services.session.Cancel();
        services.link.ClosePort();
        window.SetPanelText(StatusPanelLink, ConnectTexts::NotConnected);
    });
    window.Children().Register(
        ChildName::Provisioning,
        {[&window, &station, &journal] {
             return new ProvisioningWindow(station, window.Services().prompts, journal.Path(),
                                           &journal);
         },
         [](QWidget& provisioning) { static_cast<ProvisioningWindow&>(provisioning).Reload(); },
         ChildWindows::OnClose::Hide});
}

} // namespace

void WireTool(MainWindow& window, const PortLister& listPorts, const QString& fileToOpen,
              const SerialPortFactory& ports) {
    WireLinkWindows(window, listPorts,
                    fileToOpen.isEmpty() ? StartWith::ConnectDialog : StartWith::SomethingElse);
    WirePages(window);
    WizardFlow& wizard = WireWizard(window);
    WireConsole(window);
    FileCommands& files = WireFiles(window, wizard);
    if (!fileToOpen.isEmpty())
        QObject::connect(&window, &MainWindow::StartUpDue, &window, [&window, &files, fileToOpen] {
            if (!files.OpenNamed(fileToOpen))
                window.ConnectModule();
        });
    WireSetAll(window, files);
    WirePortLoss(window, window.Services().link.Port());
    Journal& journal = WireJournal(window);
    WireProvisioning(window, listPorts, ports, journal);
}

} // namespace mv47
