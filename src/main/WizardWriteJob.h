#pragma once

#include "link/ToolServices.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace mv47 {

// The setup wizard's write: the items of WriteIds/WriteValues (ItemCount of them) one at a time
// under link task 2. Timer1 (50 ms) sends the item AutoWrite and arms Timer2; an answer steps
// AutoWrite and arms Timer1 again; Timer2 (500 ms without an answer) sends the item again, and at
// its fourth expiry the write gives up with "设置失败！". When the list is done it says
// "参数设置完成！". A main address that is not a dotted address, or a value too long for one frame,
// ends the write at its item with a message and nothing sent for it.
class WizardWriteJob {
public:
    static constexpr int SenderIntervalMs = 50;
    static constexpr int WatchdogIntervalMs = 500;
    static constexpr int MaxTries = 4; // the watchdog gives up at its fourth expiry

    // `hideWaitBox` hides the please-wait box when it is open (called when the write gives up).
    WizardWriteJob(const ToolServices& services, std::function<void()> hideWaitBox);
    ~WizardWriteJob();
    WizardWriteJob(const WizardWriteJob&) = delete;
    WizardWriteJob& operator=(const WizardWriteJob&) = delete;

    // Stops every running job, then writes the lists from their first item.
    void Start();

    qint16 AutoWrite() const { return autoWrite_; }
    quint8 AutoCount() const { return autoCount_; }
    Timer& Timer1() { return *timer1_; } // sender
    Timer& Timer2() { return *timer2_; } // watchdog
    // True while an item waits to be sent or for its answer.
    bool IsBusy() const { return timer1_->IsArmed() || timer2_->IsArmed(); }

private:
    void OnSender();   // Timer1
    void OnWatchdog(); // Timer2
    void OnAnswer();
    void Stop();

    ToolServices services_;
    std::function<void()> hideWaitBox_;
    qint16 autoWrite_ = 0;
    quint8 autoCount_ = 0;
    std::unique_ptr<Timer> timer1_;
    std::unique_ptr<Timer> timer2_;
};

} // namespace mv47
