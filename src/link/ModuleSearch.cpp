#include "link/ModuleSearch.h"

#include "protocol/CommandFrame.h"

namespace mv47 {

namespace {
constexpr int ProbeIdIndex = 1; // ParamIdList(1), "000000": the module's version
} // namespace

ModuleSearch::ModuleSearch(const ToolServices& services, QObject* parent)
    : LinkJob(services.session, TaskCode::AutoDetect, parent), services_(services),
      attemptTimer_(services.timers.CreateTimer(AttemptInterval, [this] {
          attemptTimer_->Disarm();
          OnAttempt();
      })) {}

ModuleSearch::~ModuleSearch() = default;

void ModuleSearch::Start(const QList<LinkCandidate>& candidates) {
    candidates_ = candidates;
    services_.session.Start(*this);
}

void ModuleSearch::Stop() {
    if (!IsCurrent())
        return;
    services_.session.Halt();
    services_.link.ClosePort();
}

void ModuleSearch::OnStarted() {
    nextIndex_ = 0;
    openFailures_.Clear();
    ArmAttemptTimerFor(0);
}

void ModuleSearch::ArmAttemptTimerFor(int index) {
    // The wait before the first attempt is the first candidate's window, as each later one is.
    attemptTimer_->SetInterval(
        index < candidates_.size()
            ? CandidateWindow::For(candidates_.at(index).settings, services_.link.Pace())
            : CandidateWindow::Standard);
    attemptTimer_->Arm();
}

void ModuleSearch::OnHalted() {
    attemptTimer_->Disarm();
}

void ModuleSearch::OnAttempt() {
    if (nextIndex_ < 0 || nextIndex_ >= candidates_.size()) {
        Finish();
        Q_EMIT Failed(openFailures_.Lines().join(QLatin1Char('\n')));
        return;
    }
    const int index = nextIndex_++;
    const LinkCandidate candidate = candidates_.at(index);
    // Armed before the port is opened: opening takes tens of milliseconds (the machine's ports
    // are listed to find the device), which would otherwise add to every second of the search.
    ArmAttemptTimerFor(index);
    Q_EMIT Attempting(index, int(candidates_.size()), candidate);
    // A port that is missing, busy or refuses the settings is skipped, its reason kept for the
    // failure message; the next candidate follows a second later all the same.
    const bool opened = services_.link.OpenPort(candidate.address, candidate.settings);
    openFailures_.Note(candidate.address, opened, services_.link.Port().LastOpenFailure());
    if (opened)
        services_.link.SendFrame(MakeReadCommand(services_.state.ParamIdList[ProbeIdIndex]));
}

void ModuleSearch::OnProbeAnswered() {
    attemptTimer_->Disarm();
    Q_EMIT Found({services_.link.Address(), services_.link.Settings()});
    Q_EMIT Done();
}

} // namespace mv47
