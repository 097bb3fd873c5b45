#pragma once

#include "core/SharedState.h"
#include "link/LinkJob.h"

#include <QObject>
#include <utility>

namespace mv47 {

class ResponseParser;

// The one owner of LinkTask and of the job the serial link serves. Starting a job stops the one
// before it; the parser's answers reach only the current job, so a job that has finished, was
// stopped or was destroyed never hears of a late answer (the store still takes its values).
// It also keeps the one flag that says the module must be powered off and on before data mode
// works as set (RepowerPending).
class LinkSession : public QObject {
    Q_OBJECT
public:
    LinkSession(SharedState& state, ResponseParser& parser, QObject* parent = nullptr);
    ~LinkSession() override;

    qint16 Task() const { return state_.LinkTask; }
    LinkJob* Current() const { return current_; }

    // Stops the current job, sets LinkTask to the job's task code, tells the job's listeners
    // (Started) and starts it.
    void Start(LinkJob& job);
    // Stops the current job; LinkTask stays.
    void Halt();
    // The link serves no job but `task` (connected and idle, the test console, offline): the
    // current job is stopped and LinkTask set.
    void Serve(qint16 task);
    // The user stopped the running job: it ends at once (it says so itself) and LinkTask becomes
    // NoLink, so no answer is taken any more.
    void Cancel();

    // RepowerPending: the module was found, written or reset since the connect dialog loaded its
    // lists; the test console reminds the user once to power it off and on.
    bool RepowerPending() const { return repowerPending_; }
    void NoteModuleChanged() { repowerPending_ = true; }
    void ForgetModuleChanges() { repowerPending_ = false; }
    // True once per change noted: the flag is cleared as it is read.
    bool TakeRepowerReminder() { return std::exchange(repowerPending_, false); }

    // What the current job is sending now: a query or a write of parameter `id`, item `number`
    // of `count`. The status bar shows its text ("正在查询：...（6/37）"), the wait box counts
    // with the same number.
    enum class ItemAction { Query, Write };
    void ReportItemInFlight(ItemAction action, const QString& id, int number, int count);

Q_SIGNALS:
    // A job took the link or left it; Current() tells which job serves it now.
    void CurrentChanged();
    void ItemInFlight(const QString& text, int number, int count);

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
    bool repowerPending_ = false;
};

} // namespace mv47
