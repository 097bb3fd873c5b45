#include "link/ItemJob.h"

#include "core/SharedState.h"
#include "core/TaskCode.h"
#include "protocol/ParamTable.h"

#include <limits>

namespace mv47 {

ItemJob::ItemJob(const ToolServices& services, qint16 task, ItemJobTiming timing,
                 ItemSender sendItem, QObject* parent)
    : LinkJob(services.session, task, parent), services_(services), sendItem_(std::move(sendItem)),
      sender_(services.timers.CreateTimer(timing.sender, [this] { OnSender(); })),
      watchdog_(services.timers.CreateTimer(timing.watchdog, [this] { OnWatchdog(); })) {}

ItemJob::~ItemJob() = default;

void ItemJob::SetItems(QList<WriteItem> items) {
    if (IsCurrent())
        services_.session.Halt();
    items_ = std::move(items);
}

void ItemJob::SetIds(const QStringList& ids) {
    QList<WriteItem> items;
    items.reserve(ids.size());
    for (const QString& id : ids)
        items.append({id, {}, WriteItem::NoSlot, {}});
    SetItems(std::move(items));
}

QString ItemJob::IdAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index).id : QString();
}

void ItemJob::Start() {
    services_.session.Start(*this);
}

void ItemJob::OnStarted() {
    index_ = 0;
    count_ = 0;
    sender_->Arm();
}

void ItemJob::Disarm() {
    sender_->Disarm();
    watchdog_->Disarm();
}

void ItemJob::OnHalted() {
    Disarm();
}

void ItemJob::OnCancelled() {
    Disarm();
    Q_EMIT Stopped();
}

void ItemJob::OnSender() {
    Disarm();
    if (index_ >= ItemCount()) {
        Finish();
        Q_EMIT Done();
        return;
    }
    if (sendItem_ && !sendItem_(index_)) {
        Disarm(); // an answer may have come in while the sender said why
        Finish(); // the job ends at this item; the items before it went out
        return;
    }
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
    // The module never confirmed the value in flight: the model reports that write unconfirmed
    // while the job still serves the link, so its listeners know which job it belonged to.
    FinishWriteOf(index_, false);
    Finish();
    Q_EMIT Failed(IdAt(index_));
}

void ItemJob::OnItemAnswered() {
    // Every answered item starts the try count afresh, so an earlier silence never shortens a
    // later item's tries.
    count_ = 0;
    if (index_ < std::numeric_limits<qint16>::max())
        ++index_;
    sender_->Arm();
    FinishWriteOf(index_ - 1, true);
    if (const ParamSpec* param = FindParamById(IdAt(index_ - 1)))
        Q_EMIT ItemConfirmed(param->slot);
    Q_EMIT Progress(index_, ItemCount());
}

void ItemJob::FinishWriteOf(int index, bool confirmed) {
    if (TaskCode::AsksForValues(Task()))
        return; // a read list writes nothing
    if (const ParamSpec* param = FindParamById(IdAt(index)))
        services_.state.Params.FinishWrite(param->slot, confirmed);
}

} // namespace mv47
