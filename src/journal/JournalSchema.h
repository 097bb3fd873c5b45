#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <optional>
#include <span>

namespace mv47 {

// The statements that take the journal's tables from version n to n + 1 are step n; the file's
// version is its user_version. Steps only ever add, so an older program still reads and writes a
// newer file.
std::span<const QStringList> JournalSchemaSteps();

// The version of the tables in the file (0: none yet).
int JournalSchemaVersion(QSqlDatabase& database);

// Brings the file up to the last step in one transaction. Several programs may open a new file at
// once: the first to take the write lock does it, the others find it done. A file newer than the
// steps is left as it is. The error when a step failed (the file stays as it was).
std::optional<QSqlError> MigrateJournal(QSqlDatabase& database, std::span<const QStringList> steps);

} // namespace mv47
