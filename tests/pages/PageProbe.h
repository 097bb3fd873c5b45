#pragma once

#include "link/LinkProbe.h"
#include "pages/IdentityChange.h"
#include "pages/SettingsPage.h"

namespace mv47::test {

// What the page tests look at inside the pages: the timers and counters of their jobs.
struct PageProbe {
    static Timer& Timer1(SettingsPage& page) { return page.queryJob_.SenderTimer(); }
    static Timer& Timer2(SettingsPage& page) { return page.queryJob_.WatchdogTimer(); }
    // The lists the page handed its jobs last.
    static const QList<WriteItem>& WriteItems(const SettingsPage& page) {
        return page.writeJob_.Items();
    }
    static const QList<WriteItem>& QueryItems(const SettingsPage& page) {
        return page.queryJob_.Items();
    }
    // A query or write of the page waits to send or for an answer.
    static bool IsBusy(const SettingsPage& page) {
        return page.queryJob_.IsRunning() || page.writeJob_.IsRunning();
    }

    static qint32 TempAdd(const IdentityChange& change) {
        return LinkProbe::TempAdd(change.dialogue_);
    }
    static bool TempFlag(const IdentityChange& change) {
        return LinkProbe::TempFlag(change.dialogue_);
    }
    static bool Flag(const IdentityChange& change) { return LinkProbe::Flag(change.dialogue_); }
    static Timer& Timer5(IdentityChange& change) { return LinkProbe::Timer5(change.dialogue_); }
};

} // namespace mv47::test
