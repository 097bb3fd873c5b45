#include "journal/JournalConnection.h"

#include "journal/JournalSchema.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace mv47 {

namespace {

const QString Driver = QStringLiteral("QSQLITE");

// Qt keys connections by name across the process, so each object takes the next number, even
// across threads: mv47-journal-0, mv47-journal-1, and so on.
QString UniqueConnectionName() {
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("mv47-journal-%1").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

JournalConnection::JournalConnection(const QString& path, Mode mode,
                                     std::chrono::milliseconds busyPatience)
    : path_(path), name_(UniqueConnectionName()) {
    database_ = QSqlDatabase::addDatabase(Driver, name_);
    if (!Open(mode, busyPatience))
        database_.close();
}

// The handle is dropped before removeDatabase because Qt warns when a named connection is removed
// while a QSqlDatabase still refers to it.
JournalConnection::~JournalConnection() {
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

bool JournalConnection::Open(Mode mode, std::chrono::milliseconds busyPatience) {
    // Invalid when addDatabase found no driver by that name.
    if (!database_.isValid()) {
        trouble_ = JournalTrouble{JournalTrouble::Kind::Other, path_,
                                  QStringLiteral("Qt has no %1 driver").arg(Driver)};
        return false;
    }
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyPatience.count());
    if (mode == Mode::Write) {
        QDir().mkpath(QFileInfo(path_).absolutePath());
    } else {
        // Reading never makes a file: the name goes as a URI that opens only what exists.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    }
    database_.setConnectOptions(options);
    // Read example: /data/my j.sqlite becomes file:/data/my%20j.sqlite?mode=rw, with the slashes
    // left as they are.
    database_.setDatabaseName(mode == Mode::Write
                                  ? path_
                                  : QStringLiteral("file:%1?mode=rw")
                                        .arg(QString::fromUtf8(QUrl::toPercentEncoding(
                                            QFileInfo(path_).absoluteFilePath(), "/"))));
    if (!database_.open()) {
        trouble_ = TroubleOf(database_.lastError(), path_);
        return false;
    }
    if (mode == Mode::Read)
        return true;
    // A confirmed change stays in the file through a crash of the program or of the machine.
    if (!Run(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !Run(QStringLiteral("PRAGMA synchronous=FULL")) ||
        !Run(QStringLiteral("PRAGMA foreign_keys=ON")))
        return false;
    if (const std::optional<QSqlError> error = MigrateJournal(database_, JournalSchemaSteps())) {
        trouble_ = TroubleOf(*error, path_);
        return false;
    }
    return true;
}

bool JournalConnection::Run(const QString& statement) {
    QSqlQuery query(database_);
    if (query.exec(statement))
        return true;
    trouble_ = TroubleOf(query.lastError(), path_);
    return false;
}

} // namespace mv47
