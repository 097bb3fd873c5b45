#pragma once

#include "link/StartupRead.h"
#include "linkui/ConnectDialog.h"

namespace mv47::test {

// What the link tests look at inside the start-up read and the connect dialog.
struct LinkProbe {
    static Timer& Timer2(StartupRead& read) { return read.job_.WatchdogTimer(); }
    static Timer& Timer3(StartupRead& read) { return read.job_.SenderTimer(); }

    static const QList<LinkCandidate>& CandidateList(const ConnectDialog& dialog) {
        return dialog.search_.candidates_;
    }
    static int CandidateIndex(const ConnectDialog& dialog) { return dialog.search_.nextIndex_; }
    static Timer& Timer1(ConnectDialog& dialog) { return *dialog.search_.attemptTimer_; }
    static Timer& PortRefreshTimer(LinkDialog& dialog) { return *dialog.portRefresh_; }
};

} // namespace mv47::test
