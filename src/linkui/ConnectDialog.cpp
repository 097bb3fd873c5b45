#include "linkui/ConnectDialog.h"

#include "link/ConnectTexts.h"

#include <QCloseEvent>
#include <QPushButton>

namespace mv47 {

ConnectDialog::ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                             const PortLister& listPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::Offered, parent),
      search_(services) {
    setObjectName(QStringLiteral("Form1"));
    QPushButton* connectButton = AddButton(QStringLiteral("Command1"), ConnectTexts::ConnectButton);
    connectButton->setDefault(true); // Enter connects, wherever the focus is in the dialog
    connect(connectButton, &QPushButton::clicked, this, &ConnectDialog::ConnectClicked);
    connect(AddButton(QStringLiteral("Command2"), ConnectTexts::EnterOfflineButton),
            &QPushButton::clicked, this, &ConnectDialog::EnterOfflineClicked);
    connect(&search_, &ModuleSearch::Found, this, &ConnectDialog::OnModuleFound);
    connect(&search_, &ModuleSearch::Failed, this, &ConnectDialog::OnSearchFailed);
}

ConnectDialog::~ConnectDialog() = default;

void ConnectDialog::ConnectClicked() {
    RunOrReport(ConnectTexts::ConnectError, [this] {
        setWindowTitle(ConnectTexts::ConnectingCaption);
        QList<LinkCandidate> candidates;
        if (!ChosenCandidates(candidates))
            return false;
        search_.Start(candidates);
        return true;
    });
}

void ConnectDialog::OnSearchFailed() {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    services_.prompts.Message(ConnectTexts::DetectionFailed);
}

void ConnectDialog::OnModuleFound(const LinkCandidate& candidate) {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    panels_.SetPanelText(StatusPanelLink,
                         ConnectedPanelText(candidate.portNumber, candidate.settings));
    hide();
    if (hooks_.onDetected)
        hooks_.onDetected();
}

void ConnectDialog::EnterOfflineClicked() {
    RunOrReport(ConnectTexts::EnterOfflineError, [this] {
        // A search still running would go on opening ports and end in its failure message.
        services_.session.Serve(TaskCode::NoLink);
        panels_.SetPanelText(StatusPanelLink, ConnectTexts::NotConnected);
        panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceNone);
        hide();
        if (hooks_.onEnterOffline)
            hooks_.onEnterOffline();
        return true;
    });
}

void ConnectDialog::reject() {
    AskToQuit();
}

void ConnectDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToQuit();
}

void ConnectDialog::AskToQuit() {
    if (services_.prompts.Question(ConnectTexts::QuitQuestion) && hooks_.onQuit)
        hooks_.onQuit();
}

} // namespace mv47
