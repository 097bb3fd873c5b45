/*
 * Runs the connect dialog: a click turns the chosen port, baud rate and format into candidates,
 * puts the last known link first, and starts either the module search on the link's own port or
 * the parallel search when the candidates span more than one port. Both searches report attempts
 * to the status line and progress bar and end in a found or failed handler. A parallel find is
 * first reopened on the link's port, then the shared found path saves the link, updates the panel,
 * hides the dialog and signals the main window. OpenAgain switches close and Esc from asking to
 * quit to just hiding.
 */
#include "linkui/ConnectDialog.h"

#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"
#include "link/PortDiagnosis.h"
#include "link/RecentNetworkPorts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace mv47 {

ConnectDialog::ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                             const PortLister& listPorts, SerialPortFactory searchPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::Offered, parent),
      search_(services), parallel_(services.timers, services.prompts, std::move(searchPorts)) {
    setObjectName(QStringLiteral("Form1"));
    searchStatus_ = new QLabel(this);
    searchStatus_->setObjectName(QStringLiteral("SearchStatus"));
    searchProgress_ = new QProgressBar(this);
    searchProgress_->setObjectName(QStringLiteral("SearchProgress"));
    searchProgress_->setAccessibleName(ConnectTexts::SearchProgressName);
    searchStatus_->setBuddy(searchProgress_);
    // The progress row keeps its room while no search runs, and a long status text does not
    // widen the dialog: it has one size from its first show on.
    for (QWidget* row :
         {static_cast<QWidget*>(searchStatus_), static_cast<QWidget*>(searchProgress_)}) {
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        row->setSizePolicy(policy);
    }
    searchStatus_->setMinimumHeight(searchStatus_->fontMetrics().height()); // a line, even empty
    AddBelowLists(searchStatus_);
    AddBelowLists(searchProgress_);
    connectButton_ = AddButton(QStringLiteral("Command1"), ConnectTexts::ConnectButton);
    connectButton_->setDefault(true); // Enter connects, wherever the focus is in the dialog
    connect(connectButton_, &QPushButton::clicked, this, &ConnectDialog::ConnectClicked);
    connect(AddButton(QStringLiteral("Command2"), ConnectTexts::EnterOfflineButton),
            &QPushButton::clicked, this, &ConnectDialog::EnterOfflineClicked);
    connect(&search_, &ModuleSearch::Attempting, this, &ConnectDialog::OnAttempting);
    connect(&search_, &ModuleSearch::Found, this, &ConnectDialog::OnModuleFound);
    connect(&search_, &ModuleSearch::Failed, this,
            [this] { OnSearchFailed(search_.OpenFailureLines(), search_.OpenFailureHints()); });
    connect(&parallel_, &ParallelSearch::Attempting, this, &ConnectDialog::OnPortsAttempting);
    connect(&parallel_, &ParallelSearch::Found, this, &ConnectDialog::OnFoundOnOneOfThePorts);
    connect(&parallel_, &ParallelSearch::Failed, this,
            [this] { OnSearchFailed(parallel_.OpenFailureLines(), parallel_.OpenFailureHints()); });
    // The lists start on the last connection saved for the user; with none saved Preselect is not
    // called.
    if (const auto known = LoadLastKnownLink())
        Preselect(known->port, known->baud, known->format);
    ShowSearching(false);
}

ConnectDialog::~ConnectDialog() = default;

// One button both starts and stops: ShowSearching switches its text, and IsSearching covers both
// searches.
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
        // Candidates on a single port go to the module search; only several ports need the
        // parallel search. Example: two baud rates on one port form one group, so search_ runs.
        if (ParallelSearch::SplitByPort(candidates).size() > 1) {
            // The ports are searched on port objects of their own: the link's port lets go.
            services_.session.Serve(TaskCode::AutoDetect);
            // The session leaves the connected task before the link's port is closed, and the
            // link's pace is handed on so every port object searches at that pace.
            services_.link.ClosePort();
            parallel_.Start(candidates, services_.link.Pace());
        } else {
            search_.Start(candidates);
        }
        // ShowSearching runs after the search has started so it can size the progress bar from the
        // candidates the search holds.
        ShowSearching(true);
        return true;
    });
}

void ConnectDialog::StopSearch() {
    search_.Stop();
    parallel_.Stop();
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
        // The range is the candidate count; in a parallel search it is the longest per-port list,
        // so ports with 4 and 6 candidates give 0..6.
        int count = int(search_.Candidates().size());
        if (parallel_.IsRunning()) {
            count = 0;
            for (const ParallelSearch::InFlight& port : parallel_.CandidatesInFlight())
                count = std::max(count, port.count);
        }
        searchProgress_->setRange(0, count);
        searchProgress_->setValue(0);
    }
}

void ConnectDialog::OnAttempting(int index, int count, const LinkCandidate& candidate) {
    // Positions are shown from 1: index 0 of 8 reads as 1 of 8 and fills one step of the bar.
    searchStatus_->setText(
        ConnectTexts::Trying(candidate.address, candidate.settings, index + 1, count));
    searchProgress_->setRange(0, count);
    searchProgress_->setValue(index + 1);
}

void ConnectDialog::OnPortsAttempting() {
    QStringList ports;
    int longest = 0;
    int furthest = 0;
    for (const ParallelSearch::InFlight& port : parallel_.CandidatesInFlight()) {
        ports << ConnectTexts::Candidate(port.candidate.address, port.candidate.settings,
                                         port.number, port.count);
        // The bar shows the furthest position of any port against the longest list, not a sum over
        // the ports.
        longest = std::max(longest, port.count);
        furthest = std::max(furthest, port.number);
    }
    searchStatus_->setText(ConnectTexts::TryingPorts(ports));
    searchProgress_->setRange(0, longest);
    searchProgress_->setValue(furthest);
}

void ConnectDialog::OnSearchFailed(const QStringList& openFailures,
                                   const QStringList& openFailureHints) {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    ShowSearching(false);
    // Why first, then what the search concluded, then what to do about it.
    const QStringList text =
        openFailures + QStringList{ConnectTexts::DetectionFailed} + openFailureHints;
    services_.prompts.Warning(text.join(QLatin1Char('\n')));
}

void ConnectDialog::OnModuleFound(const LinkCandidate& candidate) {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    ShowSearching(false);
    // Only a found module is saved as the last known link, so failed searches and offline starts
    // keep the earlier choice for the next preselect.
    SaveLastKnownLink(KnownLinkOf(candidate.address.Name(), candidate.settings));
    RememberNetworkPort(candidate.address);
    panels_.SetPanelText(StatusPanelLink,
                         ConnectedPanelText(candidate.address, candidate.settings));
    hide();
    // The signal comes last, after the link has been saved, the panel set and the dialog hidden.
    Q_EMIT ModuleDetected();
}

void ConnectDialog::OnFoundOnOneOfThePorts(const LinkCandidate& candidate) {
    // The search has closed its ports; the module is taken up on the link's own port.
    if (!services_.link.OpenPort(candidate.address, candidate.settings)) {
        const PortOpenFailure failure = services_.link.Port().LastOpenFailure();
        // A failed open is reported through the same path as a failed search, with that one port's
        // line and hints.
        OnSearchFailed({PortFailureLine(candidate.address, failure)}, FailureHints({failure}));
        return;
    }
    services_.session.Serve(TaskCode::Connected);
    // Only this path serves the connected task and notes the module change itself; the single-port
    // search goes straight to OnModuleFound.
    services_.session.NoteModuleChanged();
    OnModuleFound(candidate);
}

void ConnectDialog::EnterOfflineClicked() {
    RunOrReport(ConnectTexts::EnterOfflineError, [this] {
        // A search still running would go on opening ports and end in its failure message.
        services_.session.Serve(TaskCode::NoLink);
        parallel_.Stop();
        ShowSearching(false);
        // Both panels are reset so no earlier port or parameter source shows while offline.
        panels_.SetPanelText(StatusPanelLink, ConnectTexts::NotConnected);
        panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceNone);
        hide();
        Q_EMIT OfflineEntered();
        return true;
    });
}

void ConnectDialog::OpenAgain() {
    // Nothing here clears the flag, so each later close or Esc only hides the dialog.
    closesQuietly_ = true;
    open();
}

void ConnectDialog::reject() {
    AskToQuit();
}

void ConnectDialog::closeEvent(QCloseEvent* event) {
    // The close event is ignored in every case; whether the tool ends is left to AskToQuit and
    // QuitConfirmed.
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
    // A no answer leaves the dialog open and changes nothing.
    if (services_.prompts.Question(ConnectTexts::QuitQuestion))
        Q_EMIT QuitConfirmed();
}

} // namespace mv47
