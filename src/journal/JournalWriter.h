#pragma once

#include "journal/JournalChange.h"
#include "journal/JournalConnection.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>

class QSqlQuery;

namespace mv47 {

// Writes changes into a journal file on the calling thread. Changes that could not be written
// wait, in order, and go with the next write: nothing is dropped because the file was full,
// read-only or locked for a while. A file other programs keep busy is tried again and again,
// for up to BusyRetryPatience, before the write gives up for now.
class JournalWriter {
public:
    static constexpr std::chrono::milliseconds BusyRetryPatience{60000};

    // `busyPatience`: how long one try waits for another program's write lock.
    JournalWriter(QString path, QString program, QString user,
                  std::chrono::milliseconds busyPatience = JournalConnection::BusyPatience);
    ~JournalWriter();

    // Adds the changes to those waiting and writes them all in one short transaction. The trouble
    // when that failed (everything stays waiting; the connection is made anew next time).
    std::optional<JournalTrouble> Write(const QList<JournalChange>& changes);
    qsizetype Waiting() const { return waiting_.size(); }

private:
    // One try at writing what waits.
    std::optional<JournalTrouble> TryWrite();
    // One transaction with every waiting change; the error when it was rolled back.
    std::optional<QSqlError> WriteWaiting();
    // The run's id in the file; none for a run never begun (its changes are left out).
    std::optional<QVariant> RunIdOf(RunHandle run) const;
    bool Apply(QSqlQuery& query, const JournalChange& change);
    bool Apply(QSqlQuery& query, const RunBegun& change);
    bool Apply(QSqlQuery& query, const ModuleNoted& change);
    bool Apply(QSqlQuery& query, const RowRecorded& change);
    bool Apply(QSqlQuery& query, const RunEnded& change);

    QString path_;
    QString program_;
    QString user_;
    std::chrono::milliseconds busyPatience_;
    std::unique_ptr<JournalConnection> connection_;
    QList<JournalChange> waiting_;
    QHash<RunHandle, qint64> stored_; // each run written so far, by its id in the file
    QHash<RunHandle, qint64> added_;  // runs of the transaction in progress
};

} // namespace mv47
