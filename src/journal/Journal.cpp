/*
 * Records runs, module notes and result rows on a dedicated thread, so callers never wait for disk
 * writes. Each public call fills a missing time with the current time and queues one change to a
 * helper object that lives on that thread. The first change of a batch schedules a single
 * WriteIncoming, and everything queued before it runs reaches JournalWriter together. Flush and
 * the destructor block until the pending changes are written.
 */
#include "journal/Journal.h"

#include "journal/JournalLocation.h"
#include "journal/JournalWriter.h"

namespace mv47 {

namespace {

QDateTime OrNow(const QDateTime& time) {
    return time.isValid() ? time : QDateTime::currentDateTime();
}

} // namespace

Journal::Journal(QString path, QString program, QObject* parent)
    : QObject(parent), path_(std::move(path)), program_(std::move(program)),
      onThread_(std::make_unique<QObject>()) {
    qRegisterMetaType<JournalTrouble>();
    thread_.setObjectName(QStringLiteral("journal"));
    onThread_->moveToThread(&thread_);
    thread_.start();
    const QString user = CurrentUserName();
    // Queued first, so the writer exists before any change that Pass queues later runs on the same
    // thread.
    QMetaObject::invokeMethod(onThread_.get(), [this, user] {
        writer_ = std::make_unique<JournalWriter>(path_, program_, user);
    });
}

Journal::~Journal() {
    QMetaObject::invokeMethod(
        onThread_.get(),
        [this] {
            // Writes whatever is still queued, then destroys the writer on its own thread before
            // that thread stops.
            WriteIncoming();
            writer_.reset();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

RunHandle Journal::BeginRun(const RunInfo& info) {
    RunInfo begun = info;
    begun.started = OrNow(info.started);
    // Handles come from this counter on the caller's side; the other methods ignore handle 0.
    Pass(RunBegun{++lastRun_, begun});
    return lastRun_;
}

void Journal::NoteModule(RunHandle run, const QString& version, const QString& identity) {
    if (run == 0)
        return;
    Pass(ModuleNoted{run, version, identity});
}

void Journal::Record(RunHandle run, const JournalRow& row) {
    if (run == 0)
        return;
    JournalRow recorded = row;
    recorded.time = OrNow(row.time);
    Pass(RowRecorded{run, recorded});
}

void Journal::EndRun(RunHandle run, const RunEnd& end) {
    if (run == 0)
        return;
    RunEnd ended = end;
    ended.ended = OrNow(end.ended);
    Pass(RunEnded{run, ended});
}

std::optional<JournalTrouble> Journal::Flush() {
    std::optional<JournalTrouble> trouble;
    // Blocks the caller until the journal thread has written everything queued so far. Calling it
    // from the journal thread itself would wait forever.
    QMetaObject::invokeMethod(
        onThread_.get(),
        [this, &trouble] {
            WriteIncoming();
            trouble = trouble_;
        },
        Qt::BlockingQueuedConnection);
    return trouble;
}

void Journal::Pass(JournalChange change) {
    QMetaObject::invokeMethod(onThread_.get(),
                              [this, change = std::move(change)] { Take(change); });
}

void Journal::Take(JournalChange change) {
    incoming_ << std::move(change);
    if (writeScheduled_)
        return;
    // Changes that arrive together go in one transaction.
    writeScheduled_ = true;
    QMetaObject::invokeMethod(
        onThread_.get(), [this] { WriteIncoming(); }, Qt::QueuedConnection);
}

void Journal::WriteIncoming() {
    writeScheduled_ = false;
    // With nothing new and nothing the writer still holds, there is nothing to write.
    if (incoming_.isEmpty() && (!writer_ || writer_->Waiting() == 0))
        return;
    const QList<JournalChange> changes = std::exchange(incoming_, {});
    const std::optional<JournalTrouble> trouble = writer_->Write(changes);
    // TroubleFound fires only when trouble starts, not on every failing write; Written fires after
    // each write that succeeds.
    const bool newTrouble = trouble && !trouble_;
    trouble_ = trouble;
    if (newTrouble)
        Q_EMIT TroubleFound(*trouble);
    if (!trouble)
        Q_EMIT Written();
}

} // namespace mv47
