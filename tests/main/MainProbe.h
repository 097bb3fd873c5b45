/*
 * Gives tests a view into the write job that SetAll and WizardWriteJob each hold, and into the
 * WizardWriteJob a WizardFlow holds. Through these they can read that inner job's index, count,
 * running flag and items, and reach its two timers by reference.
 */
#pragma once

#include "main/SetAll.h"
#include "main/WizardFlow.h"
#include "main/WizardWriteJob.h"

namespace mv47::test {

// What the tests of the main window's jobs look at inside them: timers and counters.
struct MainProbe {
    static qint16 AutoWrite(const SetAll& setAll) { return setAll.job_.Index(); }
    static quint8 AutoCount(const SetAll& setAll) { return setAll.job_.Count(); }
    static Timer& Timer6(SetAll& setAll) { return setAll.job_.SenderTimer(); }
    static Timer& Timer7(SetAll& setAll) { return setAll.job_.WatchdogTimer(); }
    static bool IsBusy(const SetAll& setAll) { return setAll.job_.IsRunning(); }
    static const QList<WriteItem>& WriteItems(const SetAll& setAll) { return setAll.job_.Items(); }

    // Hands back the WizardFlow's own job by reference, so the WizardWriteJob overloads below read
    // the live object.
    static WizardWriteJob& Job(WizardFlow& wizard) { return wizard.job_; }
    static qint16 AutoWrite(const WizardWriteJob& job) { return job.job_.Index(); }
    static quint8 AutoCount(const WizardWriteJob& job) { return job.job_.Count(); }
    static bool IsBusy(const WizardWriteJob& job) { return job.job_.IsRunning(); }
};

} // namespace mv47::test
