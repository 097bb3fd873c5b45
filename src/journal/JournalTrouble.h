#pragma once

#include <QString>

class QSqlError;

namespace mv47 {

// Why the journal file could not be written.
struct JournalTrouble {
    enum class Kind {
        ReadOnly,   // the file or its folder may not be written
        DiskFull,   // no room left
        Damaged,    // the file is not a journal or is corrupt
        CannotOpen, // the file or its folder cannot be made or opened
        Busy,       // another program kept it locked too long
        Other,
    };
    Kind kind = Kind::Other;
    QString path;
    QString detail; // the database's own words, for the curious
};

// The trouble a database error means for the journal at `path`.
JournalTrouble TroubleOf(const QSqlError& error, const QString& path);

} // namespace mv47
