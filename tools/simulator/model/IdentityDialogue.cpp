/*
 * Runs a small state machine driven by writes and polls. Apply starts an application; the next
 * poll reports Applying and moves to Granted. Submit takes an address only once Granted. The
 * second poll after it settles on Changed or Conflict, and later polls keep reporting that answer.
 */
#include "model/IdentityDialogue.h"

namespace mv47::sim {

void IdentityDialogue::Reset() {
    stage_ = Stage::Idle;
    reported_ = Idle;
    pollsInStage_ = 0;
    submitted_ = 0;
}

void IdentityDialogue::Apply() {
    stage_ = Stage::Applying;
    pollsInStage_ = 0;
    reported_ = Applying;
}

quint8 IdentityDialogue::Poll() {
    ++pollsInStage_;
    switch (stage_) {
    case Stage::Idle:
        reported_ = Idle;
        break;
    case Stage::Applying:
        reported_ = Applying;
        // For example: Apply reports A0, then Poll reports A0, then Poll reports A1.
        stage_ = Stage::Granted; // the next poll hears the grant
        pollsInStage_ = 0;
        break;
    case Stage::Granted:
        reported_ = Granted;
        break;
    case Stage::Submitted:
        // Submit reset the count, so the first poll after it counts 1 and reports SentToServer;
        // the second poll reports the answer.
        if (pollsInStage_ == 1) {
            reported_ = SentToServer;
        } else {
            reported_ = submitted_ == conflictAddress_ ? Conflict : Changed;
            stage_ = Stage::Answered;
        }
        break;
    case Stage::Answered:
        break; // keeps reporting the server's answer
    }
    return reported_;
}

quint8 IdentityDialogue::Submit(quint16 address) {
    // Before a grant, a submit changes nothing and returns the status last reported.
    if (stage_ != Stage::Granted)
        return reported_;
    stage_ = Stage::Submitted;
    pollsInStage_ = 0;
    submitted_ = address;
    reported_ = SentToServer;
    return reported_;
}

std::optional<quint16> IdentityDialogue::AcceptedAddress() const {
    if (stage_ == Stage::Answered && reported_ == Changed)
        return submitted_;
    return std::nullopt;
}

} // namespace mv47::sim
