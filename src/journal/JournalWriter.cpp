/*
 * Writes journal changes into an SQLite file in batches. Write adds the new changes to the queue
 * in waiting_, then calls TryWrite, repeating while the file is busy. TryWrite opens a connection
 * when there is none and runs WriteWaiting. WriteWaiting applies every queued change in one BEGIN
 * IMMEDIATE transaction, dispatching by change type to an Apply overload. Runs map to row ids
 * through stored_ for committed runs and added_ for the transaction in progress. A failure rolls
 * back, drops the connection and leaves the queue as it was, so the next Write retries it all.
 */
#include "journal/JournalWriter.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace mv47 {

namespace {

QVariant MsOf(const QDateTime& time) {
    // An invalid time stores NULL in the milliseconds column rather than a bogus number.
    return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant();
}

QVariant TextOf(const QDateTime& time) {
    return time.isValid() ? QVariant(LocalTimeText(time)) : QVariant();
}

// A text column: never NULL, an unknown value is empty.
QVariant TextOf(const QString& text) {
    // A null QString would be bound as SQL NULL. Binding an empty string keeps text columns
    // non-NULL, which the `? = ''` tests in ModuleNoted's update rely on.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// The pause between two tries at a busy file, for the times the database answers "busy" without
// waiting (a lock it cannot wait for, such as another program recovering the log).
constexpr std::chrono::milliseconds BusyPause{20};

} // namespace

JournalWriter::JournalWriter(QString path, QString program, QString user,
                             std::chrono::milliseconds busyPatience)
    : path_(std::move(path)), program_(std::move(program)), user_(std::move(user)),
      busyPatience_(busyPatience) {}

JournalWriter::~JournalWriter() = default;

std::optional<JournalTrouble> JournalWriter::Write(const QList<JournalChange>& changes) {
    // Changes are appended before the empty check, so a call with no new changes still retries
    // what earlier writes left waiting. Only when both are empty does it return at once.
    waiting_ += changes;
    if (waiting_.isEmpty())
        return std::nullopt;
    // One deadline covers all tries of this call. With the 20 ms pause and the one-minute
    // patience, busy tries repeat for up to about a minute. Each try may also wait up to
    // busyPatience inside the connection, and the deadline is checked only after a failed try, so
    // the last try can run past it.
    const QDeadlineTimer deadline(BusyRetryPatience);
    std::optional<JournalTrouble> trouble = TryWrite();
    // Only Busy is retried. Read-only, full, damaged and other troubles are returned after the
    // first try, with the changes still waiting.
    while (trouble && trouble->kind == JournalTrouble::Kind::Busy && !deadline.hasExpired()) {
        QThread::msleep(static_cast<unsigned long>(BusyPause.count()));
        trouble = TryWrite();
    }
    return trouble;
}

std::optional<JournalTrouble> JournalWriter::TryWrite() {
    // A fresh connection is made after every failure, because the failure reset connection_, and
    // also whenever the previous one has closed.
    if (!connection_ || !connection_->IsOpen())
        connection_ = std::make_unique<JournalConnection>(path_, JournalConnection::Mode::Write,
                                                          busyPatience_);
    if (const std::optional<JournalTrouble>& trouble = connection_->Trouble()) {
        // The trouble is copied out first: the reference points into the connection, which reset()
        // destroys.
        const JournalTrouble found = *trouble;
        connection_.reset();
        return found;
    }

    if (const std::optional<QSqlError> error = WriteWaiting()) {
        connection_.reset();
        return TroubleOf(*error, path_);
    }
    // Ids enter stored_ only after COMMIT. A rolled-back transaction's ids, which the file never
    // kept, are thrown away when added_ is cleared on the next try.
    stored_.insert(added_);
    waiting_.clear();
    return std::nullopt;
}

std::optional<QSqlError> JournalWriter::WriteWaiting() {
    QSqlDatabase& database = connection_->Database();
    QSqlQuery query(database);
    // Cleared on each try, so added_ holds only ids inserted by this transaction.
    added_.clear();
    // IMMEDIATE takes the write lock at the start, so a busy file fails here before any statement
    // runs.
    bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (qsizetype i = 0; ok && i < waiting_.size(); ++i)
        ok = Apply(query, waiting_[i]);
    if (ok)
        ok = query.exec(QStringLiteral("COMMIT"));
    if (ok)
        return std::nullopt;
    // The error is read from this query before it is finished. The rollback runs on a separate
    // query, so it cannot replace that error.
    const QSqlError error = query.lastError();
    // Releases the statement this query still holds before the transaction is rolled back.
    query.finish();
    QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
    return error;
}

std::optional<QVariant> JournalWriter::RunIdOf(RunHandle run) const {
    // stored_ is searched first. A run begun earlier in this same batch is found in added_, so its
    // rows can follow it in one transaction.
    if (const auto it = stored_.constFind(run); it != stored_.constEnd())
        return QVariant(*it);
    if (const auto it = added_.constFind(run); it != added_.constEnd())
        return QVariant(*it);
    return std::nullopt;
}

bool JournalWriter::Apply(QSqlQuery& query, const JournalChange& change) {
    return std::visit([&](const auto& c) { return Apply(query, c); }, change);
}

bool JournalWriter::Apply(QSqlQuery& query, const RunBegun& change) {
    const RunInfo& info = change.info;
    query.prepare(QStringLiteral(
        "INSERT INTO runs (kind, detail, program, user, port, module_version, module_identity,"
        " parameter_file, started_ms, started) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {TextOf(KeyOf(info.kind)), TextOf(info.detail), TextOf(program_), TextOf(user_),
          TextOf(info.port), TextOf(info.moduleVersion), TextOf(info.moduleIdentity),
          TextOf(info.parameterFile), MsOf(info.started), TextOf(info.started)})
        query.addBindValue(value);
    if (!query.exec())
        return false;
    // The row id SQLite assigned becomes the run's id for its later changes, kept in added_ until
    // the commit.
    added_.insert(change.run, query.lastInsertId().toLongLong());
    return true;
}

bool JournalWriter::Apply(QSqlQuery& query, const ModuleNoted& change) {
    const std::optional<QVariant> id = RunIdOf(change.run);
    // A change for a run never begun is skipped but counts as success. It does not abort the batch
    // and is dropped when waiting_ is cleared.
    if (!id)
        return true;
    // A value not read in this run leaves what the run started with.
    query.prepare(QStringLiteral(
        "UPDATE runs SET module_version = CASE WHEN ? = '' THEN module_version ELSE ? END,"
        " module_identity = CASE WHEN ? = '' THEN module_identity ELSE ? END WHERE id = ?"));
    // Each text is bound twice because each positional placeholder takes its own value. For
    // example, a version of "" keeps module_version, while "2.1" sets it.
    for (const QVariant& value : {TextOf(change.version), TextOf(change.version),
                                  TextOf(change.identity), TextOf(change.identity), *id})
        query.addBindValue(value);
    return query.exec();
}

bool JournalWriter::Apply(QSqlQuery& query, const RowRecorded& change) {
    const std::optional<QVariant> id = RunIdOf(change.run);
    if (!id)
        return true;
    const JournalRow& row = change.row;
    query.prepare(
        QStringLiteral("INSERT INTO rows (run_id, time_ms, time, param_id, param_name, before,"
                       " after, outcome, reason) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {*id, MsOf(row.time), TextOf(row.time), TextOf(row.paramId), TextOf(row.paramName),
          TextOf(row.before), TextOf(row.after), TextOf(KeyOf(row.outcome)), TextOf(row.reason)})
        query.addBindValue(value);
    return query.exec();
}

bool JournalWriter::Apply(QSqlQuery& query, const RunEnded& change) {
    const std::optional<QVariant> id = RunIdOf(change.run);
    // As with the other changes, an end for an unknown run is left out rather than failing the
    // batch.
    if (!id)
        return true;
    query.prepare(QStringLiteral(
        "UPDATE runs SET ended_ms = ?, ended = ?, outcome = ?, reason = ? WHERE id = ?"));
    for (const QVariant& value :
         {MsOf(change.end.ended), TextOf(change.end.ended), TextOf(KeyOf(change.end.outcome)),
          TextOf(change.end.reason), *id})
        query.addBindValue(value);
    return query.exec();
}

} // namespace mv47
