/*
 * Reopens the link on a port and line settings chosen in the dialog, without sending a probe. The
 * click starts the base dialog's search. The attempt timer then takes one candidate and opens it.
 * On success it marks the link connected, names the port in the status bar and hides. Nothing here
 * re-arms the timer.
 */
#include "link/ChangePortDialog.h"

#include "link/ConnectTexts.h"

#include <QPushButton>

namespace mv47 {

ChangePortDialog::ChangePortDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                                   const PortLister& listPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::LeftOut, parent) {
    setObjectName(QStringLiteral("MSCom"));
    connect(AddButton(QStringLiteral("Command1"), ConnectTexts::ChangePortButton),
            &QPushButton::clicked, this, &ChangePortDialog::ChangePortClicked);
}

void ChangePortDialog::ChangePortClicked() {
    RunOrReport(ConnectTexts::ConnectError, [this] { return StartSearch(); });
}

void ChangePortDialog::OnAttemptTimer() {
    const std::optional<LinkCandidate> candidate = TakeNextCandidate();
    // A port that cannot be opened leaves the dialog open and says nothing.
    if (!candidate || !services_.link.OpenPort(candidate->portNumber, candidate->settings))
        return;
    // Set only after the port opened, so a failed open leaves the task as it was.
    services_.state.LinkTask = TaskCode::Connected;
    panels_.SetPanelText(StatusPanelLink,
                         ConnectedPanelText(candidate->portNumber, candidate->settings));
    hide();
}

} // namespace mv47
