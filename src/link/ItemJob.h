#pragma once

#include "link/JobTimings.h"
#include "link/LinkJob.h"
#include "link/ToolServices.h"
#include "link/WriteList.h"
#include "platform/Timer.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>

namespace mv47 {

// A job of the serial link that walks the items of a list one at a time under its link task
// code: the start-up read, the page queries and writes, the setup wizard's write and Set all.
//
// The sender timer sends item Index() and arms the watchdog; an answer starts the try count
// afresh, steps Index() and arms the sender; a watchdog expiry counts a try and sends the same
// item again, until the MaxTries-th expiry disarms the sender and gives up. The sender finding
// Index() at the item count ends the job. A job that has ended (done, failed, stopped or taken
// over) hears no more answers: a late answer only updates the store.
//
// It reports Started, then per answered item ItemConfirmed (for an item of the parameter table)
// and Progress(answered, count); then Done when every item was answered, Failed(identifier of
// the silent item) at the MaxTries-th silence, or Stopped when the user stopped it. An item the
// sender refuses ends the job without an outcome (the sender has said why).
class ItemJob : public LinkJob {
    Q_OBJECT
public:
    // Sends item `index` of the job's list. False ends the job at that item: nothing more is sent
    // and no timer is left armed (a value that cannot be sent, after the sender has said why).
    using ItemSender = std::function<bool(int index)>;

    static constexpr int MaxTries = 4; // the watchdog gives up at its fourth expiry

    ItemJob(const ToolServices& services, qint16 task, ItemJobTiming timing, ItemSender sendItem,
            QObject* parent = nullptr);
    ~ItemJob() override;

    // The job's own list, handed over before Start. It stays after the job ended, so the item
    // that went unanswered can be named. A job walking its list stops before the list changes.
    void SetItems(QList<WriteItem> items);
    void SetIds(const QStringList& ids); // a read list: identifiers only
    const QList<WriteItem>& Items() const { return items_; }
    // The identifier of item `index`; empty outside the list.
    QString IdAt(int index) const;

    // Through the session: stops every other job, then LinkTask := the task code, index and try
    // count 0, sender armed.
    void Start();

    qint16 Index() const { return index_; } // the item in flight (AutoWrite)
    quint8 Count() const { return count_; } // watchdog expiries since the last answer (AutoCount)
    Timer& SenderTimer() { return *sender_; }
    Timer& WatchdogTimer() { return *watchdog_; }
    // True while an item waits to be sent or for its answer.
    bool IsRunning() const { return sender_->IsArmed() || watchdog_->IsArmed(); }

private:
    void OnStarted() override;
    void OnHalted() override;
    void OnCancelled() override;
    void OnItemAnswered() override;
    void OnSender();
    void OnWatchdog();
    int ItemCount() const { return int(items_.size()); }
    // Item `index` of a write job was confirmed by the module, or given up on: the parameter
    // model reports the write (a read job reports nothing).
    void FinishWriteOf(int index, bool confirmed);
    void Disarm();

    ToolServices services_;
    ItemSender sendItem_;
    QList<WriteItem> items_;
    std::unique_ptr<Timer> sender_;
    std::unique_ptr<Timer> watchdog_;
    qint16 index_ = 0;
    quint8 count_ = 0;
};

} // namespace mv47
