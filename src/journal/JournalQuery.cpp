/*
 * Reads runs and their rows from a journal file, keeping one read-only connection across calls.
 * Read goes through Open, which reuses or reopens the connection and treats a missing file or
 * user_version 0 as an empty journal. It then calls ReadRuns, which builds WHERE clauses from the
 * filter and reads runs and rows in one transaction. An SQL error becomes trouble and drops the
 * connection, so the next call opens a fresh one.
 */
#include "journal/JournalQuery.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace mv47 {

namespace {

const QString RunColumns = QStringLiteral(
    "r.id, r.kind, r.detail, r.program, r.user, r.port, r.module_version, r.module_identity,"
    " r.parameter_file, r.started_ms, r.ended_ms, r.outcome, r.reason");
const QString RowColumns = QStringLiteral(
    "w.run_id, w.time_ms, w.param_id, w.param_name, w.before, w.after, w.outcome, w.reason");

// The run outcome that stands for a row outcome in a run without rows.
RunOutcome RunOutcomeFor(RowOutcome outcome) {
    // Read has no run outcome of its own and maps to Done, the same as Confirmed.
    switch (outcome) {
    case RowOutcome::Confirmed:
        return RunOutcome::Done;
    case RowOutcome::Failed:
        return RunOutcome::Failed;
    case RowOutcome::Stopped:
        return RunOutcome::Stopped;
    case RowOutcome::Read:
        break;
    }
    return RunOutcome::Done;
}

// The WHERE conditions on runs (alias r) and the values they bind, in order.
struct Conditions {
    QStringList terms;
    QVariantList values;

    // Terms and values stay in step: each ? in a term needs its value in bound, in the same order,
    // because binding is positional.
    void Add(const QString& term, const QVariantList& bound) {
        terms << term;
        values += bound;
    }
    QString Where() const {
        return terms.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    }
};

Conditions RunConditions(const JournalFilter& filter) {
    Conditions c;
    if (filter.since.isValid())
        c.Add(QStringLiteral("r.started_ms >= ?"), {filter.since.startOfDay().toMSecsSinceEpoch()});
    // until is inclusive, so the bound is the start of the next day: a filter until the 5th passes
    // runs started before local midnight that begins the 6th.
    if (filter.until.isValid())
        c.Add(QStringLiteral("r.started_ms < ?"),
              {filter.until.addDays(1).startOfDay().toMSecsSinceEpoch()});
    // One text matches either column, so module is bound twice.
    if (!filter.module.isEmpty())
        c.Add(QStringLiteral("(r.module_identity = ? OR r.module_version = ?)"),
              {filter.module, filter.module});
    if (!filter.port.isEmpty())
        c.Add(QStringLiteral("r.port = ?"), {filter.port});
    return c;
}

void Bind(QSqlQuery& query, const QVariantList& values) {
    for (const QVariant& value : values)
        query.addBindValue(value);
}

QDateTime TimeOf(const QVariant& ms) {
    return ms.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms.toLongLong());
}

// Columns are read by position in RunColumns order; unknown stored keys fall back to each enum's
// first value.
JournalRun RunOf(const QSqlQuery& q) {
    JournalRun run;
    run.id = q.value(0).toLongLong();
    run.info.kind = RunKindOfKey(q.value(1).toString());
    run.info.detail = q.value(2).toString();
    run.program = q.value(3).toString();
    run.user = q.value(4).toString();
    run.info.port = q.value(5).toString();
    run.info.moduleVersion = q.value(6).toString();
    run.info.moduleIdentity = q.value(7).toString();
    run.info.parameterFile = q.value(8).toString();
    run.info.started = TimeOf(q.value(9));
    run.end.ended = TimeOf(q.value(10));
    run.end.outcome = RunOutcomeOfKey(q.value(11).toString());
    run.end.reason = q.value(12).toString();
    return run;
}

// Column 0 (run_id) is skipped here; the caller uses it to find the run.
JournalRow RowOf(const QSqlQuery& q) {
    JournalRow row;
    row.time = TimeOf(q.value(1));
    row.paramId = q.value(2).toString();
    row.paramName = q.value(3).toString();
    row.before = q.value(4).toString();
    row.after = q.value(5).toString();
    row.outcome = RowOutcomeOfKey(q.value(6).toString());
    row.reason = q.value(7).toString();
    return row;
}

// Runs newest first, then their rows, in one read transaction so both come from the same moment.
std::optional<QSqlError> ReadRuns(QSqlDatabase& database, const JournalFilter& filter,
                                  JournalReading& reading) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN")))
        return query.lastError();
    // Takes the error first, then ends the statement so the ROLLBACK, run on a fresh query, can
    // close the transaction.
    auto fail = [&query, &database] {
        const QSqlError error = query.lastError();
        query.finish();
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return error;
    };

    Conditions runs = RunConditions(filter);
    if (filter.outcome) {
        // A run passes when it has a row with the outcome, or has no rows and ended with the
        // matching run outcome: filtering Failed takes runs with a failed row and rowless runs
        // that ended failed.
        runs.Add(
            QStringLiteral("(EXISTS (SELECT 1 FROM rows w WHERE w.run_id = r.id AND w.outcome = ?)"
                           " OR (r.outcome = ? AND NOT EXISTS (SELECT 1 FROM rows w"
                           " WHERE w.run_id = r.id)))"),
            {KeyOf(*filter.outcome), KeyOf(RunOutcomeFor(*filter.outcome))});
    }
    QString statement = QStringLiteral("SELECT ") + RunColumns + QStringLiteral(" FROM runs r") +
                        runs.Where() + QStringLiteral(" ORDER BY r.started_ms DESC, r.id DESC");
    // Asks for one more than wanted so a surplus run shows that more matched: newestRuns 50 asks
    // for 51, and the 51st sets cut.
    if (filter.newestRuns > 0)
        statement += QStringLiteral(" LIMIT %1").arg(filter.newestRuns + 1);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return fail();
    Bind(query, runs.values);
    if (!query.exec())
        return fail();
    QHash<qint64, qsizetype> indexOf;
    while (query.next()) {
        if (filter.newestRuns > 0 && reading.runs.size() == filter.newestRuns) {
            reading.cut = true;
            break;
        }
        indexOf.insert(query.value(0).toLongLong(), reading.runs.size());
        reading.runs << RunOf(query);
    }
    query.finish();

    if (!reading.runs.isEmpty()) {
        // The rows query repeats the run conditions on the joined runs in place of an id list, and
        // narrows rows to the filtered outcome.
        Conditions rows = RunConditions(filter);
        if (filter.outcome)
            rows.Add(QStringLiteral("w.outcome = ?"), {KeyOf(*filter.outcome)});
        // When cut, only runs started no earlier than the oldest kept one can own wanted rows;
        // rows of unkept runs with that same start are dropped by the indexOf lookup below.
        if (reading.cut) {
            rows.Add(QStringLiteral("r.started_ms >= ?"),
                     {reading.runs.last().info.started.toMSecsSinceEpoch()});
        }
        // Row id follows insertion, so each run's rows come out in the order they happened.
        if (!query.prepare(QStringLiteral("SELECT ") + RowColumns +
                           QStringLiteral(" FROM rows w JOIN runs r ON r.id = w.run_id") +
                           rows.Where() + QStringLiteral(" ORDER BY w.id")))
            return fail();
        Bind(query, rows.values);
        if (!query.exec())
            return fail();
        while (query.next()) {
            const auto it = indexOf.constFind(query.value(0).toLongLong());
            if (it != indexOf.constEnd())
                reading.runs[*it].rows << RowOf(query);
        }
        query.finish();
    }
    QSqlQuery(database).exec(QStringLiteral("COMMIT"));
    return std::nullopt;
}

} // namespace

JournalReader::JournalReader(QString path) : path_(std::move(path)) {}

JournalReader::~JournalReader() = default;

bool JournalReader::Open() {
    trouble_.reset();
    if (!connection_ || !connection_->IsOpen()) {
        connection_.reset();
        // A missing file gives false with no trouble: an empty journal, not an error.
        if (!QFileInfo::exists(path_))
            return false;
        connection_ = std::make_unique<JournalConnection>(path_, JournalConnection::Mode::Read);
        if (connection_->Trouble()) {
            trouble_ = connection_->Trouble();
            connection_.reset();
            return false;
        }
    }
    // A file without tables yet (a program is making them) is an empty journal; one that is no
    // database at all says so here.
    std::optional<QSqlError> error;
    int version = 0;
    {
        QSqlQuery query(connection_->Database());
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
        else
            error = query.lastError();
    }
    if (error) {
        trouble_ = TroubleOf(*error, path_);
        connection_.reset();
        return false;
    }
    // user_version 0 means the tables are not made yet, so false with no trouble.
    return version > 0;
}

JournalReading JournalReader::Read(const JournalFilter& filter) {
    JournalReading reading;
    if (!Open()) {
        reading.trouble = trouble_;
        return reading;
    }
    if (const std::optional<QSqlError> error = ReadRuns(connection_->Database(), filter, reading)) {
        // A failed read returns no runs at all, not a partial list, and drops the connection so
        // the next Read reopens it.
        reading.runs.clear();
        reading.trouble = TroubleOf(*error, path_);
        connection_.reset();
    }
    return reading;
}

QStringList JournalReader::Modules() {
    // Runs with an identity list it, runs without one list their version; UNION removes repeats.
    return Distinct(QStringLiteral(
        "SELECT module_identity FROM runs WHERE module_identity != ''"
        " UNION SELECT module_version FROM runs WHERE module_identity = '' AND module_version != ''"
        " ORDER BY 1"));
}

QStringList JournalReader::Ports() {
    return Distinct(QStringLiteral("SELECT DISTINCT port FROM runs WHERE port != '' ORDER BY 1"));
}

QStringList JournalReader::Distinct(const QString& statement) {
    QStringList values;
    if (!Open())
        return values;
    std::optional<QSqlError> error;
    {
        QSqlQuery query(connection_->Database());
        if (!query.exec(statement))
            error = query.lastError();
        while (query.next())
            values << query.value(0).toString();
    }
    // Values read before an error are still returned; the error goes to trouble_ and closes the
    // connection.
    if (error) {
        trouble_ = TroubleOf(*error, path_);
        connection_.reset();
    }
    return values;
}

} // namespace mv47
