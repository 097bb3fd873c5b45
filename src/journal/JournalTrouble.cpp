/*
 * Turns a QSqlError from the journal's SQLite file into a JournalTrouble. It reads the native
 * error code as an SQLite result code, sorts it into the few kinds a user is shown, and keeps the
 * database's own text as the detail.
 */
#include "journal/JournalTrouble.h"

#include <QSqlError>

namespace mv47 {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
constexpr int SqlitePermission = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCannotOpen = 14;
constexpr int SqliteNotADatabase = 26;

JournalTrouble::Kind KindOf(int code) {
    using Kind = JournalTrouble::Kind;
    // Extended result codes carry the primary code in the low byte. For example, 778 is 0x30A,
    // masks to 10 and gives Other, while 1032 is 0x408, masks to 8 and gives ReadOnly.
    switch (code & 0xff) {
    case SqliteReadOnly:
    case SqlitePermission:
        return Kind::ReadOnly;
    case SqliteFull:
        return Kind::DiskFull;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Kind::Damaged;
    case SqliteCannotOpen:
        return Kind::CannotOpen;
    case SqliteBusy:
    case SqliteLocked:
        return Kind::Busy;
    case SqliteIoError:
    default:
        return Kind::Other;
    }
}

} // namespace

JournalTrouble TroubleOf(const QSqlError& error, const QString& path) {
    bool numeric = false;
    // The native code arrives as text. An empty or non-numeric code leaves `numeric` false, and
    // the trouble is then Other.
    const int code = error.nativeErrorCode().toInt(&numeric);
    QString detail = error.databaseText();
    // databaseText is preferred. The driver's text is used only when the database gave none, so
    // the detail is empty only when both are.
    if (detail.isEmpty())
        detail = error.driverText();
    return {numeric ? KindOf(code) : JournalTrouble::Kind::Other, path, detail};
}

} // namespace mv47
