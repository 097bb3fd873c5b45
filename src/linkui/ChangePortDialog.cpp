/*
 * Reopens the tool's link with the port, baud rate and format chosen in the dialog. The click
 * collects the chosen candidate and arms a one-shot timer; its expiry opens the port, switches the
 * session to the connected task, records a network address, updates the link panel and hides the
 * dialog. On each show the lists are preset from the open link.
 */
#include "linkui/ChangePortDialog.h"

#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"
#include "link/PortDiagnosis.h"
#include "link/RecentNetworkPorts.h"
#include "platformui/TitleRoom.h"

#include <QPushButton>

namespace mv47 {

ChangePortDialog::ChangePortDialog(ToolServices& services, StatusPanels& panels, QWidget* parent,
                                   const PortLister& listPorts)
    : LinkDialog(services, panels, listPorts, AutoDetectEntries::LeftOut, parent),
      timer1_(services.timers.CreateTimer(AttemptInterval, [this] {
          // Disarming first makes the timer fire once per click.
          timer1_->Disarm();
          OnAttemptTimer();
      })) {
    setObjectName(QStringLiteral("MSCom"));
    connect(AddButton(QStringLiteral("Command1"), ConnectTexts::ChangePortButton),
            &QPushButton::clicked, this, &ChangePortDialog::ChangePortClicked);
    setMinimumWidth(WidthForTitle(windowTitle()));
}

void ChangePortDialog::showEvent(QShowEvent* event) {
    LinkDialog::showEvent(event);
    // The lists start at the link in use, so a change is one choice away.
    if (services_.link.IsOpen()) {
        const KnownLink current =
            KnownLinkOf(services_.link.Address().Name(), services_.link.Settings());
        Preselect(current.port, current.baud, current.format);
    }
}

ChangePortDialog::~ChangePortDialog() = default;

void ChangePortDialog::ChangePortClicked() {
    RunOrReport(ConnectTexts::ConnectError, [this] {
        // When the choice yields no candidates the timer is not armed and the lambda returns
        // false.
        if (!ChosenCandidates(candidates_))
            return false;
        timer1_->Arm();
        return true;
    });
}

void ChangePortDialog::OnAttemptTimer() {
    // A port that cannot be opened leaves the dialog open and says why.
    if (candidates_.isEmpty())
        return;
    // Only the first candidate is opened, and no probe checks that a module answers there.
    const LinkCandidate candidate = candidates_.first();
    if (!services_.link.OpenPort(candidate.address, candidate.settings)) {
        services_.prompts.Warning(
            PortFailureMessage(candidate.address, services_.link.Port().LastOpenFailure()));
        return;
    }
    // Serving the connected task only after a successful open leaves the session's task unchanged
    // when the port fails.
    services_.session.Serve(TaskCode::Connected);
    RememberNetworkPort(candidate.address);
    panels_.SetPanelText(StatusPanelLink,
                         ConnectedPanelText(candidate.address, candidate.settings));
    hide();
}

} // namespace mv47
