#pragma once

#include <QtGlobal>

namespace mv47 {

class LinkSession;

// Something the serial link serves under one task code: the start-up read, a list job, the
// identity change, the module search. Only the session starts and stops jobs; a job hears of
// answers only while it is the session's current job, so once it has reported its outcome
// (Finish) nothing it does not expect can reach it.
class LinkJob {
public:
    LinkJob(LinkSession& session, qint16 task);
    virtual ~LinkJob();
    LinkJob(const LinkJob&) = delete;
    LinkJob& operator=(const LinkJob&) = delete;

    qint16 Task() const { return task_; }
    // True from the session's start of the job until it finished or was stopped.
    bool IsCurrent() const;

protected:
    // For a job that serves the link under whatever task it finds (the factory reset).
    void AdoptTask(qint16 task) { task_ = task; }
    // The job has reported its outcome (or ended at an item it could not send): it leaves the
    // link; the task code stays, so late answers still update the store.
    void Finish();

private:
    friend class LinkSession;
    // The session has made this the link's job (the one before it is stopped, LinkTask set).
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
