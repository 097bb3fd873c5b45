/*
 * Finds the journal file path, where a non-empty MV47_JOURNAL wins, and the user name, taken from
 * the account entry of the effective user, else from USER.
 */
#include "journal/JournalLocation.h"

#include <QDir>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace mv47 {

QString JournalFilePath() {
    const QString named = qEnvironmentVariable("MV47_JOURNAL");
    if (!named.isEmpty())
        return named;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("mv47tool/journal.sqlite"));
}

QString CurrentUserName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace mv47
