#pragma once

#include "link/IdentityDialogue.h"
#include "link/StartupRead.h"
#include "linkui/ConnectDialog.h"

namespace mv47::test {

// What the tests look at inside the start-up read, the identity dialogue and the connect dialog.
struct LinkProbe {
    static Timer& Timer2(StartupRead& read) { return read.job_.WatchdogTimer(); }
    static Timer& Timer3(StartupRead& read) { return read.job_.SenderTimer(); }

    static qint32 TempAdd(const IdentityDialogue& dialogue) { return dialogue.tempAdd_; }
    static bool TempFlag(const IdentityDialogue& dialogue) { return dialogue.tempFlag_; }
    static bool Flag(const IdentityDialogue& dialogue) { return dialogue.flag_; }
    static Timer& Timer5(IdentityDialogue& dialogue) { return *dialogue.timer5_; }

    // The candidates of the search running, per port one after another when several ports are
    // searched at once.
    static QList<LinkCandidate> CandidateList(const ConnectDialog& dialog) {
        return dialog.parallel_.IsRunning() ? dialog.parallel_.Candidates()
                                            : dialog.search_.candidates_;
    }
    static int CandidateIndex(const ConnectDialog& dialog) { return dialog.search_.nextIndex_; }
    static Timer& Timer1(ConnectDialog& dialog) { return *dialog.search_.attemptTimer_; }
    static Timer& PortRefreshTimer(LinkDialog& dialog) { return *dialog.portRefresh_; }
};

} // namespace mv47::test
