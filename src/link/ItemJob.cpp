#include "link/ItemJob.h"

#include <limits>

namespace mv47 {

ItemJob::ItemJob(const ToolServices& services, qint16 task, int senderIntervalMs,
                 int watchdogIntervalMs, ItemJobHooks hooks)
    : services_(services), task_(task), hooks_(std::move(hooks)),
      sender_(services.timers.CreateTimer(senderIntervalMs, [this] { OnSender(); })),
      watchdog_(services.timers.CreateTimer(watchdogIntervalMs, [this] { OnWatchdog(); })) {
    services_.parser.Walkers().Register(
        task_, [this] { OnAnswer(); }, [this] { Stop(); });
}

ItemJob::~ItemJob() {
    services_.parser.Walkers().Unregister(task_);
}

void ItemJob::Start() {
    services_.parser.Walkers().StopAll();
    services_.state.LinkTask = task_;
    index_ = 0;
    count_ = 0;
    sender_->Arm();
}

void ItemJob::Stop() {
    sender_->Disarm();
    watchdog_->Disarm();
}

void ItemJob::OnSender() {
    sender_->Disarm();
    watchdog_->Disarm();
    // The lists hold TableSize entries, whatever ItemCount says.
    if (index_ >= qMin<int>(services_.state.ItemCount, TableSize)) {
        if (hooks_.onDone)
            hooks_.onDone();
        return;
    }
    if (hooks_.sendItem && !hooks_.sendItem(index_))
        return; // the job ends at this item; the items before it went out
    watchdog_->Arm();
}

void ItemJob::OnWatchdog() {
    watchdog_->Disarm();
    if (count_ < std::numeric_limits<quint8>::max())
        ++count_;
    if (count_ < MaxTries) {
        sender_->Arm();
        watchdog_->Arm();
        return;
    }
    sender_->Disarm();
    if (hooks_.onFailed)
        hooks_.onFailed();
}

void ItemJob::OnAnswer() {
    // Every answered item starts the try count afresh, so an earlier silence never shortens a
    // later item's tries.
    count_ = 0;
    if (index_ < std::numeric_limits<qint16>::max())
        ++index_;
    sender_->Arm();
}

} // namespace mv47
