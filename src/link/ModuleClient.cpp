/*
 * Runs one serial link through three jobs (module search, start-up read and item write) and turns
 * their separate signals into one set of signals tagged with Job. The client owns the store,
 * parser, link and session that the jobs share through services_. The session gives the link to
 * one job at a time. Progress signals keep itemsDone_ current, which Fail uses to name the
 * parameter concerned.
 */
#include "link/ModuleClient.h"

#include "link/WriteItemSender.h"
#include "protocol/ParamTable.h"

namespace mv47 {

// Members are built in declaration order, so state_, parser_, link_ and session_ exist before
// services_ bundles them and before the jobs take services_. The write job sends through the
// member SendWriteItem, so a frame that cannot be sent is reported as ItemNotSent.
ModuleClient::ModuleClient(TimerFactory& timers, SerialPort& port, UserPrompts& prompts,
                           QObject* parent)
    : QObject(parent),
      link_(state_, port, timers, prompts, parser_), services_{state_,  timers, prompts,
                                                               parser_, link_,  session_},
      search_(services_), read_(services_, *this),
      write_(services_, TaskCode::SetAllWrite, JobTiming::SetAllWrite,
             [this](int index) { return SendWriteItem(index); }) {
    // Filled before any job can run, because the search's probe reads ParamIdList[1].
    FillParamIdList(state_);
    connect(&write_, &LinkJob::Done, this, [this] { Q_EMIT Finished(Job::Write); });
    connect(&write_, &LinkJob::Failed, this,
            [this] { Fail(Job::Write, ClientFailure::Reason::ItemUnanswered); });
    connect(&write_, &LinkJob::Stopped, this, [this] { Q_EMIT Stopped(Job::Write); });
    connect(&write_, &LinkJob::Progress, this, [this](int done, int count) {
        itemsDone_ = done;
        Q_EMIT Progress(Job::Write, done, count);
    });
    connect(&search_, &ModuleSearch::Attempting, this, &ModuleClient::Attempting);
    connect(&search_, &ModuleSearch::Found, this, [this] { Q_EMIT Finished(Job::Detection); });
    connect(&search_, &ModuleSearch::Failed, this,
            [this] { Fail(Job::Detection, ClientFailure::Reason::NoModule); });
    connect(&read_.Job(), &LinkJob::Progress, this, [this](int done, int count) {
        itemsDone_ = done;
        Q_EMIT Progress(Job::Read, done, count);
    });
    connect(&read_.Job(), &LinkJob::Done, this, [this] { Q_EMIT Finished(Job::Read); });
    connect(&read_.Job(), &LinkJob::Failed, this,
            [this] { Fail(Job::Read, ClientFailure::Reason::ItemUnanswered); });
    connect(&read_.Job(), &LinkJob::Stopped, this, [this] { Q_EMIT Stopped(Job::Read); });
}

ModuleClient::~ModuleClient() = default;

LinkCandidate ModuleClient::Connection() const {
    return {link_.Address(), link_.Settings()};
}

void ModuleClient::Detect(const QList<LinkCandidate>& candidates) {
    search_.Start(candidates);
}

void ModuleClient::ReadAll() {
    itemsDone_ = 0;
    read_.CheckMV47();
}

// The store takes the values and the job takes its items before the port check. On a closed port
// the store still holds them, and Fail, with itemsDone_ at 0, names the first item.
void ModuleClient::Write(const QList<WriteItem>& items) {
    TakeWrittenValues(state_, items);
    write_.SetItems(items);
    itemsDone_ = 0;
    if (!link_.IsOpen()) {
        Fail(Job::Write, ClientFailure::Reason::PortClosed);
        return;
    }
    session_.NoteModuleChanged();
    write_.Start();
}

// The search has no Stopped connection here, so stopping detection reports Stopped directly. Read
// and write report it through their own Stopped signals after Cancel.
void ModuleClient::Stop() {
    if (session_.Current() == &search_) {
        session_.Halt();
        Q_EMIT Stopped(Job::Detection);
        return;
    }
    session_.Cancel();
}

// Returns false only after Failed has been emitted with ItemNotSent.
bool ModuleClient::SendWriteItem(int index) {
    if (mv47::SendWriteItem(services_, write_.Items().at(index)))
        return true;
    Fail(Job::Write, ClientFailure::Reason::ItemNotSent);
    return false;
}

// A read failure names ParamIdList[itemsDone_ + 1], clamped to the start-up read's range, so with
// 3 items answered it is ParamIdList[4]. A write failure names the write item at itemsDone_.
// Detection leaves the id empty.
void ModuleClient::Fail(Job job, ClientFailure::Reason reason) {
    QString id;
    if (job == Job::Read)
        id = state_.ParamIdList[qBound(0, itemsDone_, StartupReadCount - 1) + 1];
    else if (job == Job::Write)
        id = write_.IdAt(itemsDone_);
    Q_EMIT Failed(job, {reason, id});
}

} // namespace mv47
