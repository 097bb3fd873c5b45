// Several programs write to one journal at once and none loses a row; a program killed while
// writing leaves a file that opens and holds every row it had written.
#include "JournalFixture.h"
#include "journal/JournalWriter.h"

#include <QProcess>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Starts the separate writer program with the journal path, run count and rows per run; a failed
// start is reported, but the process object is still returned.
std::unique_ptr<QProcess> StartWriter(const QString& path, int runs, int rows) {
    auto writer = std::make_unique<QProcess>();
    writer->start(QStringLiteral(MV47_JOURNAL_WRITER),
                  {path, QString::number(runs), QString::number(rows)});
    EXPECT_TRUE(writer->waitForStarted());
    return writer;
}

// Nine writers in all, eight programs and this process, each writing 4 runs of 15 rows, so the
// journal must end with 36 complete runs.
TEST_F(JournalTest, EightProgramsAndOneInProcessWriterLoseNoRow) {
    constexpr int Programs = 8;
    constexpr int Runs = 4;
    constexpr int Rows = 15;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < Programs; ++i)
        writers.push_back(StartWriter(Path(), Runs, Rows));
    {
        Journal journal(Path(), u"mv47tool"_s);
        for (int r = 0; r < Runs; ++r) {
            RunInfo info;
            info.port = u"COM1"_s;
            const RunHandle run = journal.BeginRun(info);
            for (int i = 0; i < Rows; ++i) {
                journal.Record(run, Row(u"00080E"_s, QString::number(i), QString::number(i + 1)));
                Deliver();
            }
            journal.EndRun(run, {});
        }
        // The test treats a false result from Flush as nothing left to report.
        EXPECT_FALSE(journal.Flush());
    }
    for (auto& writer : writers) {
        // Each program gets up to 120 s; a non-zero exit shows the program's stderr.
        EXPECT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }

    const QList<JournalRun> runs = ReadAll();
    EXPECT_EQ(runs.size(), (Programs + 1) * Runs);
    for (const JournalRun& run : runs) {
        EXPECT_EQ(run.rows.size(), Rows) << run.info.port.toStdString();
        EXPECT_EQ(run.end.outcome, RunOutcome::Done);
    }
    // SQLite's own check that the file's structure is intact after the concurrent writes.
    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA integrity_check"_s), u"ok"_s);
}

// Another program holding the write lock many times longer than one wait for it.
TEST_F(JournalTest, AWriterTriesABusyFileAgainUntilItIsFreeAndLosesNoRow) {
    {
        // A first run is written so the journal exists before the lock is taken, and the count
        // below is two.
        Journal journal(Path(), u"mv47tool"_s);
        journal.EndRun(journal.BeginRun({}), {});
    }
    std::promise<bool> locked;
    // The holder uses its own connection name; BEGIN IMMEDIATE takes the write lock and holds it
    // for 600 ms, twelve times the writer's 50 ms wait, and the connection is removed only once
    // its handles are out of scope.
    std::thread holder([path = Path(), &locked] {
        {
            QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            database.setDatabaseName(path);
            QSqlQuery query(database);
            locked.set_value(database.open() && query.exec(u"BEGIN IMMEDIATE"_s));
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            query.exec(u"COMMIT"_s);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    // Writing starts only once the lock is held, so the writer is sure to meet a busy file.
    ASSERT_TRUE(locked.get_future().get());

    JournalWriter writer(Path(), u"mv47ctl"_s, u"tester"_s, std::chrono::milliseconds(50));
    RunInfo info;
    info.port = u"COM7"_s;
    info.started = QDateTime::currentDateTime();
    JournalRow row = Row(u"00080E"_s, u"30"_s, u"60"_s);
    row.time = info.started;
    // Begin, row and end are handed over in one Write; an empty result means no trouble.
    const auto trouble = writer.Write({RunBegun{1, info}, RowRecorded{1, row},
                                       RunEnded{1, {info.started, RunOutcome::Done, {}}}});
    holder.join();

    EXPECT_FALSE(trouble) << trouble->detail.toStdString();
    // Nothing is left queued once the busy file became free.
    EXPECT_EQ(writer.Waiting(), 0);
    const QList<JournalRun> runs = ReadAll();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].info.port, u"COM7"_s);
    EXPECT_EQ(runs[0].rows.size(), 1);
}

TEST_F(JournalTest, AProgramKilledWhileWritingLeavesAnIntactFileWithEveryRowItWrote) {
    // A million rows, so the program is still writing when it is killed.
    auto writer = StartWriter(Path(), 1, 1000000);
    int written = 0;
    // Each output line's second space-separated field is the count written so far; the loop stops
    // at 40 or when the program prints nothing for 30 s.
    while (written < 40 && writer->waitForReadyRead(30000)) {
        while (writer->canReadLine())
            written = QString::fromLatin1(writer->readLine()).section(u' ', 1).toInt();
    }
    ASSERT_GE(written, 40);
    ::kill(pid_t(writer->processId()), SIGKILL);
    ASSERT_TRUE(writer->waitForFinished());

    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA integrity_check"_s), u"ok"_s);
    const QList<JournalRun> runs = ReadAll();
    ASSERT_EQ(runs.size(), 1);
    // At least the reported count, since rows may have been committed after the last line was
    // read.
    EXPECT_GE(runs[0].rows.size(), written);
    // The killed run was never ended, so it stays open.
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Open);
}

} // namespace
} // namespace mv47::test
