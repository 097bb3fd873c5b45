// Several programs write to one journal at once and none loses a row; a program killed while
// writing leaves a file that opens and holds every row it had written.
#include "JournalFixture.h"

#include <QProcess>
#include <csignal>
#include <memory>
#include <vector>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<QProcess> StartWriter(const QString& path, int runs, int rows) {
    auto writer = std::make_unique<QProcess>();
    writer->start(QStringLiteral(MV47_JOURNAL_WRITER),
                  {path, QString::number(runs), QString::number(rows)});
    EXPECT_TRUE(writer->waitForStarted());
    return writer;
}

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
        EXPECT_FALSE(journal.Flush());
    }
    for (auto& writer : writers) {
        EXPECT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }

    const QList<JournalRun> runs = ReadAll();
    EXPECT_EQ(runs.size(), (Programs + 1) * Runs);
    for (const JournalRun& run : runs) {
        EXPECT_EQ(run.rows.size(), Rows) << run.info.port.toStdString();
        EXPECT_EQ(run.end.outcome, RunOutcome::Done);
    }
    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA integrity_check"_s), u"ok"_s);
}

TEST_F(JournalTest, AProgramKilledWhileWritingLeavesAnIntactFileWithEveryRowItWrote) {
    auto writer = StartWriter(Path(), 1, 1000000);
    int written = 0;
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
    EXPECT_GE(runs[0].rows.size(), written);
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Open);
}

} // namespace
} // namespace mv47::test
