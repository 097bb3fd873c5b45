#pragma once

#include "core/SharedState.h"
#include "link/LinkJob.h"

#include <QObject>

namespace mv47 {

class ResponseParser;

// The one owner of LinkTask and of the job the serial link serves. Starting a job stops the one
// before it; the parser's answers reach only the current job, so a job that has finished, was
// stopped or was destroyed never hears of a late answer (the store still takes its values).
class LinkSession : public QObject {
    Q_OBJECT
public:
    LinkSession(SharedState& state, ResponseParser& parser, QObject* parent = nullptr);
    ~LinkSession() override;

    qint16 Task() const { return state_.LinkTask; }
    LinkJob* Current() const { return current_; }

    // Stops the current job, sets LinkTask to the job's task code and starts it.
    void Start(LinkJob& job);
    // Stops the current job; LinkTask stays. Done before a job rebuilds the shared lists.
    void Halt();
    // The link serves no job but `task` (connected and idle, the test console, offline): the
    // current job is stopped and LinkTask set.
    void Serve(qint16 task);
    // The user stopped the running job: it ends at once (it says so itself) and LinkTask becomes
    // NoLink, so no answer is taken any more.
    void Cancel();

    // What the current job is sending now ("正在查询：..."), for the status bar.
    void ReportItemInFlight(const QString& text) { Q_EMIT ItemInFlight(text); }

Q_SIGNALS:
    // A job took the link or left it; Current() tells which job serves it now.
    void CurrentChanged();
    void ItemInFlight(const QString& text);

private:
    friend class LinkJob;
    void Release(LinkJob& job);
    // Takes the current job away before telling it anything, so a job that starts another from
    // its reaction is not stopped twice.
    LinkJob* TakeCurrent();
    void SetCurrent(LinkJob* job);
    void OnItemAnswered();
    void OnProbeAnswered();

    SharedState& state_;
    LinkJob* current_ = nullptr;
};

} // namespace mv47
