#pragma once

#include <QObject>
#include <QString>

namespace mv47 {

class LinkSession;

// Something the serial link serves under one task code: the start-up read, a list job, the
// identity change, the module search, the factory reset. Only the session starts and stops
// jobs; a job hears of answers only while it is the session's current job, so once it has
// reported its outcome (Finish) nothing it does not expect can reach it.
//
// What a job reports goes out as signals, to as many listeners as connect (the owner first, as
// it connects in its constructor; then windows, logs, tests):
//  - Started: the session made it the link's job; nothing of it has been sent yet;
//  - Progress and ItemConfirmed while a list job's items are answered;
//  - at most one outcome per start: Done, Failed or Stopped (the user stopped it).
// A job halted because another one took the link says nothing at all.
class LinkJob : public QObject {
    Q_OBJECT
public:
    LinkJob(LinkSession& session, qint16 task, QObject* parent = nullptr);
    ~LinkJob() override;
    LinkJob(const LinkJob&) = delete;
    LinkJob& operator=(const LinkJob&) = delete;

    qint16 Task() const { return task_; }
    // True from the session's start of the job until it finished or was stopped.
    bool IsCurrent() const;

Q_SIGNALS:
    void Started();
    // `done` of `total` items answered.
    void Progress(int done, int total);
    // The module answered the item of parameter slot `slot`.
    void ItemConfirmed(int slot);
    void Done();
    // The job gave up. `reason` is for a log: for a list job the identifier of the item that
    // went unanswered, for the search the ports that could not be opened and why.
    void Failed(const QString& reason);
    void Stopped();

protected:
    // For a job that serves the link under whatever task it finds (the factory reset).
    void AdoptTask(qint16 task) { task_ = task; }
    // The job has reported its outcome (or ended at an item it could not send): it leaves the
    // link; the task code stays, so late answers still update the store.
    void Finish();

private:
    friend class LinkSession;
    // The session has made this the link's job (the one before it is stopped, LinkTask set,
    // Started told).
    virtual void OnStarted() = 0;
    // Another job takes the link or the program ends the job: stop at once and say nothing.
    virtual void OnHalted() = 0;
    // The user stopped the job (the wait box): it ends at once; by default as when halted.
    virtual void OnCancelled() { OnHalted(); }
    // An answer for the job's list item arrived.
    virtual void OnItemAnswered() {}
    // The module answered the probe (the search job): LinkTask is Connected already.
    virtual void OnProbeAnswered() {}

    LinkSession& session_;
    qint16 task_;
};

} // namespace mv47
