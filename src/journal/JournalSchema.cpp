/*
 * Creates and upgrades the journal's tables. Steps holds one list of statements per schema
 * version, and the file's user_version counts how many steps it has. MigrateJournal runs the
 * missing steps inside a write transaction, then sets that count.
 */
#include "journal/JournalSchema.h"

#include <QSqlQuery>
#include <QVariant>

namespace mv47 {

namespace {

// Times are kept twice: milliseconds since the epoch (UTC) to sort and filter by, and the local
// time with milliseconds as the program saw it, for people reading the file directly.
const QStringList FirstTables = {
    QStringLiteral("CREATE TABLE runs ("
                   " id INTEGER PRIMARY KEY,"
                   " kind TEXT NOT NULL,"
                   " detail TEXT NOT NULL DEFAULT '',"
                   " program TEXT NOT NULL,"
                   " user TEXT NOT NULL,"
                   " port TEXT NOT NULL,"
                   " module_version TEXT NOT NULL DEFAULT '',"
                   " module_identity TEXT NOT NULL DEFAULT '',"
                   " parameter_file TEXT NOT NULL DEFAULT '',"
                   " started_ms INTEGER NOT NULL,"
                   " started TEXT NOT NULL,"
                   " ended_ms INTEGER,"
                   " ended TEXT,"
                   " outcome TEXT NOT NULL DEFAULT 'open',"
                   " reason TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE rows ("
                   " id INTEGER PRIMARY KEY,"
                   " run_id INTEGER NOT NULL REFERENCES runs(id),"
                   " time_ms INTEGER NOT NULL,"
                   " time TEXT NOT NULL,"
                   " param_id TEXT NOT NULL,"
                   " param_name TEXT NOT NULL,"
                   " before TEXT NOT NULL DEFAULT '',"
                   " after TEXT NOT NULL DEFAULT '',"
                   " outcome TEXT NOT NULL,"
                   " reason TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX runs_by_start ON runs(started_ms)"),
    QStringLiteral("CREATE INDEX runs_by_identity ON runs(module_identity)"),
    QStringLiteral("CREATE INDEX runs_by_version ON runs(module_version)"),
    QStringLiteral("CREATE INDEX runs_by_port ON runs(port)"),
    QStringLiteral("CREATE INDEX rows_by_run ON rows(run_id, outcome)"),
};

// New steps are appended here; a file at version N never reruns the steps before N, so editing an
// existing step reaches only new files.
const QStringList Steps[] = {FirstTables};

std::optional<QSqlError> Execute(QSqlQuery& query, const QString& statement) {
    if (query.exec(statement))
        return std::nullopt;
    return query.lastError();
}

} // namespace

std::span<const QStringList> JournalSchemaSteps() {
    return Steps;
}

int JournalSchemaVersion(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

std::optional<QSqlError> MigrateJournal(QSqlDatabase& database,
                                        std::span<const QStringList> steps) {
    // The wanted version is the number of steps: with one step, version 1.
    const int wanted = int(steps.size());
    QSqlQuery query(database);
    // Most opens find the tables up to date: no write lock for them.
    if (!query.exec(QStringLiteral("PRAGMA user_version")))
        return query.lastError();
    if (query.next() && query.value(0).toInt() >= wanted)
        return std::nullopt;
    // Ends the read statement before the transaction starts on the same query.
    query.finish();

    // IMMEDIATE takes the write lock at once, so two programs cannot both start the same step; the
    // other waits up to the busy timeout.
    if (auto error = Execute(query, QStringLiteral("BEGIN IMMEDIATE")))
        return error;
    const int found = JournalSchemaVersion(database); // another program may have been first
    // Example: a new file has found 0 and wanted 1, so FirstTables runs once; a file another
    // program has just upgraded has found 1 and runs nothing.
    for (int step = found; step < wanted; ++step) {
        for (const QString& statement : steps[size_t(step)]) {
            if (auto error = Execute(query, statement)) {
                // Any failed statement rolls back the whole upgrade, leaving user_version as it
                // was.
                Execute(query, QStringLiteral("ROLLBACK"));
                return error;
            }
        }
    }
    // The count changes only when steps ran.
    if (found < wanted) {
        if (auto error = Execute(query, QStringLiteral("PRAGMA user_version=%1").arg(wanted))) {
            Execute(query, QStringLiteral("ROLLBACK"));
            return error;
        }
    }
    // A failed COMMIT is followed by a ROLLBACK so the connection does not stay inside the
    // transaction.
    if (auto error = Execute(query, QStringLiteral("COMMIT"))) {
        Execute(query, QStringLiteral("ROLLBACK"));
        return error;
    }
    return std::nullopt;
}

} // namespace mv47
