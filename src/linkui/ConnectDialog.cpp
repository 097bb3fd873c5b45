#include "linkui/ConnectDialog.h"

#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"
#include "link/RecentNetworkPorts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace mv47 {

ConnectDialog::ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                             const PortLister& listPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::Offered, parent),
      search_(services) {
    setObjectName(QStringLiteral("Form1"));
    searchStatus_ = new QLabel(this);
    searchStatus_->setObjectName(QStringLiteral("SearchStatus"));
    searchProgress_ = new QProgressBar(this);
    searchProgress_->setObjectName(QStringLiteral("SearchProgress"));
    searchProgress_->setAccessibleName(ConnectTexts::SearchProgressName);
    searchStatus_->setBuddy(searchProgress_);
    AddBelowLists(searchStatus_);
    AddBelowLists(searchProgress_);
    connectButton_ = AddButton(QStringLiteral("Command1"), ConnectTexts::ConnectButton);
    connectButton_->setDefault(true); // Enter connects, wherever the focus is in the dialog
    connect(connectButton_, &QPushButton::clicked, this, &ConnectDialog::ConnectClicked);
    connect(AddButton(QStringLiteral("Command2"), ConnectTexts::EnterOfflineButton),
            &QPushButton::clicked, this, &ConnectDialog::EnterOfflineClicked);
    connect(&search_, &ModuleSearch::Attempting, this, &ConnectDialog::OnAttempting);
    connect(&search_, &ModuleSearch::Found, this, &ConnectDialog::OnModuleFound);
    connect(&search_, &ModuleSearch::Failed, this, &ConnectDialog::OnSearchFailed);
    if (const auto known = LoadLastKnownLink())
        Preselect(known->port, known->baud, known->format);
    ShowSearching(false);
}

ConnectDialog::~ConnectDialog() = default;

void ConnectDialog::ConnectClicked() {
    if (IsSearching())
        StopSearch();
    else
        StartSearch();
}

void ConnectDialog::StartSearch() {
    RunOrReport(ConnectTexts::ConnectError, [this] {
        setWindowTitle(ConnectTexts::ConnectingCaption);
        QList<LinkCandidate> candidates;
        if (!ChosenCandidates(candidates))
            return false;
        if (const auto known = LoadLastKnownLink())
            candidates = PreferKnownCandidate(candidates, *known);
        search_.Start(candidates);
        ShowSearching(true);
        return true;
    });
}

void ConnectDialog::StopSearch() {
    search_.Stop();
    setWindowTitle(ConnectTexts::ConnectedCaption);
    ShowSearching(false);
}

void ConnectDialog::ShowSearching(bool searching) {
    connectButton_->setText(searching ? ConnectTexts::StopButton : ConnectTexts::ConnectButton);
    SetChoicesEnabled(!searching);
    searchStatus_->setVisible(searching);
    searchProgress_->setVisible(searching);
    if (searching) {
        searchStatus_->clear();
        searchProgress_->setRange(0, int(search_.Candidates().size()));
        searchProgress_->setValue(0);
    }
}

void ConnectDialog::OnAttempting(int index, int count, const LinkCandidate& candidate) {
    searchStatus_->setText(
        ConnectTexts::Trying(candidate.address, candidate.settings, index + 1, count));
    searchProgress_->setRange(0, count);
    searchProgress_->setValue(index + 1);
}

void ConnectDialog::OnSearchFailed() {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    ShowSearching(false);
    // Why first, then what the search concluded, then what to do about it.
    const QStringList text = search_.OpenFailureLines() +
                             QStringList{ConnectTexts::DetectionFailed} +
                             search_.OpenFailureHints();
    services_.prompts.Message(text.join(QLatin1Char('\n')));
}

void ConnectDialog::OnModuleFound(const LinkCandidate& candidate) {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    ShowSearching(false);
    SaveLastKnownLink(KnownLinkOf(candidate.address.Name(), candidate.settings));
    RememberNetworkPort(candidate.address);
    panels_.SetPanelText(StatusPanelLink,
                         ConnectedPanelText(candidate.address, candidate.settings));
    hide();
    Q_EMIT ModuleDetected();
}

void ConnectDialog::EnterOfflineClicked() {
    RunOrReport(ConnectTexts::EnterOfflineError, [this] {
        // A search still running would go on opening ports and end in its failure message.
        services_.session.Serve(TaskCode::NoLink);
        ShowSearching(false);
        panels_.SetPanelText(StatusPanelLink, ConnectTexts::NotConnected);
        panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceNone);
        hide();
        Q_EMIT OfflineEntered();
        return true;
    });
}

void ConnectDialog::OpenAgain() {
    closesQuietly_ = true;
    open();
}

void ConnectDialog::reject() {
    AskToQuit();
}

void ConnectDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToQuit();
}

void ConnectDialog::AskToQuit() {
    if (closesQuietly_) {
        // Opened over a running tool: closing gives up connecting anew, nothing more.
        if (IsSearching())
            StopSearch();
        hide();
        return;
    }
    if (services_.prompts.Question(ConnectTexts::QuitQuestion))
        Q_EMIT QuitConfirmed();
}

} // namespace mv47
