/*
 * Runs the start-up connection. Connect sets the connecting caption and the auto-detect task, then
 * starts the search. Each tick of the attempt timer opens the next candidate, sends a version read
 * and re-arms Timer1, so the search moves on whatever happened. The parser's module-detected hook
 * ends the search, names the open port in the status bar, hides the dialog and calls onDetected.
 * Entering offline stops the search and marks no link. Escape and the close box both only ask
 * whether to quit.
 */
#include "link/ConnectDialog.h"

#include "link/ConnectTexts.h"
#include "protocol/CommandFrame.h"

#include <QCloseEvent>
#include <QPushButton>

namespace mv47 {

namespace {
constexpr int ProbeIdIndex = 1; // ParamIdList(1), "000000": the module's version
} // namespace

ConnectDialog::ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                             const PortLister& listPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::Offered, parent) {
    setObjectName(QStringLiteral("Form1"));
    QPushButton* connectButton = AddButton(QStringLiteral("Command1"), ConnectTexts::ConnectButton);
    connectButton->setDefault(true); // Enter connects, wherever the focus is in the dialog
    connect(connectButton, &QPushButton::clicked, this, &ConnectDialog::ConnectClicked);
    connect(AddButton(QStringLiteral("Command2"), ConnectTexts::EnterOfflineButton),
            &QPushButton::clicked, this, &ConnectDialog::EnterOfflineClicked);
    // The hook captures this, so the destructor clears it again.
    services_.parser.Hooks().onModuleDetected = [this] { OnModuleDetected(); };
}

ConnectDialog::~ConnectDialog() {
    // Keeps a detection that arrives later from calling into a destroyed dialog.
    services_.parser.Hooks().onModuleDetected = nullptr;
}

void ConnectDialog::ConnectClicked() {
    RunOrReport(ConnectTexts::ConnectError, [this] {
        setWindowTitle(ConnectTexts::ConnectingCaption);
        services_.state.LinkTask = TaskCode::AutoDetect;
        return StartSearch();
    });
}

void ConnectDialog::OnAttemptTimer() {
    const std::optional<LinkCandidate> candidate = TakeNextCandidate();
    // No candidate left: Timer1 is not re-armed, so the search ends here with the usual caption
    // and a failure message.
    if (!candidate) {
        setWindowTitle(ConnectTexts::ConnectedCaption);
        services_.prompts.Message(ConnectTexts::DetectionFailed);
        return;
    }
    // A port that is missing, busy or refuses the settings is skipped; the next candidate
    // follows a second later all the same.
    if (services_.link.OpenPort(candidate->portNumber, candidate->settings))
        services_.link.SendFrame(MakeReadCommand(services_.state.ParamIdList[ProbeIdIndex]));
    Timer1().Arm();
}

void ConnectDialog::OnModuleDetected() {
    setWindowTitle(ConnectTexts::ConnectedCaption);
    // Stops further candidates; the port that answered stays open, and its number and settings are
    // read back from the link.
    Timer1().Disarm();
    panels_.SetPanelText(StatusPanelLink, ConnectedPanelText(services_.link.PortNumber(),
                                                             services_.link.Settings()));
    hide();
    if (hooks_.onDetected)
        hooks_.onDetected();
}

void ConnectDialog::EnterOfflineClicked() {
    RunOrReport(ConnectTexts::EnterOfflineError, [this] {
        // A search still running would go on opening ports and end in its failure message.
        Timer1().Disarm();
        services_.state.LinkTask = TaskCode::NoLink;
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
    // Ignoring the event keeps the dialog open; only onQuit, after a yes, ends anything.
    event->ignore();
    AskToQuit();
}

void ConnectDialog::AskToQuit() {
    if (services_.prompts.Question(ConnectTexts::QuitQuestion) && hooks_.onQuit)
        hooks_.onQuit();
}

} // namespace mv47
