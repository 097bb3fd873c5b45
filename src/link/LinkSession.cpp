/*
 * Holds the session's one current-job pointer and routes the parser's answers to that job. Every
 * change of current_ goes through SetCurrent. A job leaves either by Release, from its own Finish
 * or destructor, or by TakeCurrent before it is told to halt, cancel or take a probe answer.
 */
#include "link/LinkSession.h"

#include "link/LinkTexts.h"
#include "protocol/ParamTable.h"
#include "protocol/ResponseParser.h"

namespace mv47 {

LinkJob::LinkJob(LinkSession& session, qint16 task, QObject* parent)
    : QObject(parent), session_(session), task_(task) {}

LinkJob::~LinkJob() {
    // The session never keeps a pointer to a destroyed job. Release does nothing when another job
    // is current.
    session_.Release(*this);
}

bool LinkJob::IsCurrent() const {
    return session_.Current() == this;
}

void LinkJob::Finish() {
    session_.Release(*this);
}

LinkSession::LinkSession(SharedState& state, ResponseParser& parser, QObject* parent)
    : QObject(parent), state_(state) {
    connect(&parser, &ResponseParser::ItemAnswered, this, &LinkSession::OnItemAnswered);
    connect(&parser, &ResponseParser::ProbeAnswered, this, &LinkSession::OnProbeAnswered);
}

LinkSession::~LinkSession() = default;

void LinkSession::SetCurrent(LinkJob* job) {
    // Setting the same value again emits nothing, so releasing a job that is not current, or
    // taking from an empty session, stays silent.
    if (current_ == job)
        return;
    current_ = job;
    Q_EMIT CurrentChanged();
}

LinkJob* LinkSession::TakeCurrent() {
    LinkJob* job = current_;
    SetCurrent(nullptr);
    return job;
}

void LinkSession::Start(LinkJob& job) {
    // Starting the job that is already current halts it first (OnHalted), then starts it afresh.
    Halt();
    state_.LinkTask = job.Task();
    SetCurrent(&job);
    // Listeners hear Started before OnStarted sends anything.
    Q_EMIT job.Started();
    // A listener may have given the link to another job meanwhile.
    if (current_ == &job)
        job.OnStarted();
}

void LinkSession::Halt() {
    if (LinkJob* job = TakeCurrent())
        job->OnHalted();
}

void LinkSession::Serve(qint16 task) {
    Halt();
    state_.LinkTask = task;
}

void LinkSession::Cancel() {
    // LinkTask becomes NoLink before the job is told, so an answer arriving during OnCancelled
    // matches no task and is not forwarded.
    state_.LinkTask = TaskCode::NoLink;
    if (LinkJob* job = TakeCurrent())
        job->OnCancelled();
}

void LinkSession::Release(LinkJob& job) {
    if (current_ == &job)
        SetCurrent(nullptr);
}

void LinkSession::ReportItemInFlight(ItemAction action, const QString& id, int number, int count) {
    const QString name = ParamNameOf(id);
    Q_EMIT ItemInFlight(action == ItemAction::Query ? LinkTexts::QueryingItem(name, number, count)
                                                    : LinkTexts::WritingItem(name, number, count),
                        number, count);
}

void LinkSession::OnItemAnswered() {
    // An answer is forwarded only while the current job's task equals LinkTask. After Cancel, or
    // after Serve with another task, nothing reaches a job.
    if (current_ != nullptr && current_->Task() == state_.LinkTask)
        current_->OnItemAnswered();
}

void LinkSession::OnProbeAnswered() {
    if (current_ == nullptr || current_->Task() != TaskCode::AutoDetect)
        return; // the search is over: a late answer to a probe connects nothing
    state_.LinkTask = TaskCode::Connected;
    // TakeCurrent clears current_ before OnProbeAnswered runs, so the search job is no longer
    // current when it is told.
    repowerPending_ = true;
    TakeCurrent()->OnProbeAnswered();
}

} // namespace mv47
