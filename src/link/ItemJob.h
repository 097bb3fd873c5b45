#pragma once

#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace mv47 {

// What a list job does with its items and how it ends.
struct ItemJobHooks {
    // Sends item `index` of the job's list. False ends the job at that item: nothing more is sent
    // and no timer is left armed (a value that cannot be sent, after the hook has said why).
    std::function<bool(int index)> sendItem;
    std::function<void()> onDone;   // the sender found every item of the list answered
    std::function<void()> onFailed; // the watchdog expired for the MaxTries-th time
};

// A job of the serial link that walks the ItemCount items of the shared list one at a time under
// its link task code: the page queries and writes, the setup wizard's write and Set all.
//
// The sender timer sends item Index() and arms the watchdog; an answer (the parser calls the
// walker registered under the task code) starts the try count afresh, steps Index() and arms the
// sender; a watchdog expiry counts a try and sends the same item again, until the MaxTries-th
// expiry disarms the sender and gives up. The sender finding Index() at ItemCount ends the job.
// As the task code stays after the job, a late answer steps the index and arms the sender again.
class ItemJob {
public:
    static constexpr int MaxTries = 4; // the watchdog gives up at its fourth expiry

    ItemJob(const ToolServices& services, qint16 task, int senderIntervalMs, int watchdogIntervalMs,
            ItemJobHooks hooks);
    ~ItemJob();
    ItemJob(const ItemJob&) = delete;
    ItemJob& operator=(const ItemJob&) = delete;

    // Stops every running job (this one included), then: LinkTask := the task code, index and try
    // count 0, sender armed. The list must be built already.
    void Start();
    // Disarms the sender and the watchdog.
    void Stop();

    qint16 Task() const { return task_; }
    qint16 Index() const { return index_; } // the item in flight (AutoWrite)
    quint8 Count() const { return count_; } // watchdog expiries since the last answer (AutoCount)
    Timer& SenderTimer() { return *sender_; }
    Timer& WatchdogTimer() { return *watchdog_; }
    // True while an item waits to be sent or for its answer.
    bool IsRunning() const { return sender_->IsArmed() || watchdog_->IsArmed(); }

private:
    void OnSender();
    void OnWatchdog();
    void OnAnswer();

    ToolServices services_;
    qint16 task_;
    ItemJobHooks hooks_;
    std::unique_ptr<Timer> sender_;
    std::unique_ptr<Timer> watchdog_;
    qint16 index_ = 0;
    quint8 count_ = 0;
};

} // namespace mv47
