#pragma once

#include "journal/Journal.h"
#include "journal/JournalQuery.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv47::test {

// A journal file of the test's own, in a temporary folder.
class JournalTest : public testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("journal.sqlite")); }

    // Everything the file holds, newest run first.
    QList<JournalRun> ReadAll(const JournalFilter& filter = {}) {
        JournalReader reader(Path());
        const JournalReading reading = reader.Read(filter);
        EXPECT_FALSE(reading.trouble) << reading.trouble->detail.toStdString();
        return reading.runs;
    }

    static JournalRow Row(const QString& id, const QString& before, const QString& after,
                          RowOutcome outcome = RowOutcome::Confirmed) {
        JournalRow row;
        row.paramId = id;
        row.paramName = id;
        row.before = before;
        row.after = after;
        row.outcome = outcome;
        return row;
    }

    // Delivers what the journal's thread has signalled.
    static void Deliver() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
};

// One SQL answer, for looking into the file as any SQLite reader would.
inline QString SqlAnswer(const QString& path, const QString& statement) {
    QString answer;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(statement) && query.next())
                answer = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return answer;
}

} // namespace mv47::test
