// mv47ctl journal lists what the journal file holds, filtered as asked.
#include "ctl/CtlProgram.h"
#include "journal/Journal.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Holds what one call of ctl::RunCtl gave: the exit code (-1 until set), standard output as bytes
// and standard error as text.
struct CtlResult {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Captures what a stream receives.
class Captured {
public:
    // open_memstream hands a growing in-memory buffer to a FILE*. buffer_ and size_ reflect the
    // written bytes only once the stream is flushed or closed, so Close closes it first and reads
    // them afterwards.
    Captured() : stream_(::open_memstream(&buffer_, &size_)) {}
    ~Captured() {
        Close();
        std::free(buffer_);
    }
    FILE* Stream() const { return stream_; }
    // Close may be called more than once: a later call finds stream_ null and returns the same
    // bytes again. The destructor relies on this before it frees the buffer.
    QByteArray Close() {
        if (stream_)
            std::fclose(std::exchange(stream_, nullptr));
        // QByteArray copies the bytes, so the result stays valid after the destructor frees
        // buffer_.
        return QByteArray(buffer_, qsizetype(size_));
    }

private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    FILE* stream_ = nullptr;
};

// Three runs on two ports and two modules, over three days.
class CtlJournal : public testing::Test {
protected:
    // The ctl program finds its journal through MV47_JOURNAL. Each test points it at a file in its
    // own temporary folder and removes the variable afterwards.
    void SetUp() override { qputenv("MV47_JOURNAL", Path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("MV47_JOURNAL"); }

    QString Path() const { return folder.filePath(u"journal.sqlite"_s); }

    // Writes the three runs, oldest first; Flush must return false or the test stops.
    void Fill() {
        Journal journal(Path(), u"mv47ctl"_s);
        Add(journal, RunKind::FileWrite, u"COM3"_s, u"V1"_s, u"1001"_s, {2026, 12, 10},
            RowOutcome::Confirmed, RunOutcome::Done);
        // This is the only run without a parameter row, so it lists no rows.
        Add(journal, RunKind::FactoryReset, u"COM4"_s, u"V2"_s, u"1002"_s, {2026, 12, 12},
            std::nullopt, RunOutcome::Failed);
        Add(journal, RunKind::SetAll, u"COM3"_s, u"V2"_s, u"1002"_s, {2026, 12, 13},
            RowOutcome::Failed, RunOutcome::Failed);
        ASSERT_FALSE(journal.Flush());
    }

    static void Add(Journal& journal, RunKind kind, const QString& port, const QString& version,
                    const QString& identity, QDate day, std::optional<RowOutcome> row,
                    RunOutcome outcome) {
        // Each run starts at the same hour on its day; its row is stamped 250 ms after the start
        // and its end 2 s after it.
        const QDateTime started(day, {10, 0});
        const RunHandle run = journal.BeginRun({kind, {}, port, version, identity, {}, started});
        // A row is written only when an outcome is given; a failed row carries a reason text, any
        // other row an empty one.
        if (row) {
            journal.Record(run,
                           {started.addMSecs(250), u"00080E"_s, u"心跳时间"_s, u"30"_s, u"60"_s,
                            *row, *row == RowOutcome::Failed ? u"未应答"_s : QString()});
        }
        journal.EndRun(run, {started.addSecs(2), outcome, {}});
    }

    static CtlResult Run(const QStringList& arguments) {
        Captured out;
        Captured err;
        // Both streams are closed before their bytes are taken, so everything RunCtl printed is in
        // the result.
        const int exitCode = ctl::RunCtl(arguments, out.Stream(), err.Stream());
        return {exitCode, out.Close(), QString::fromUtf8(err.Close())};
    }

    // The ports and identities of the runs listed as JSON, in their order.
    static QStringList Listed(const CtlResult& result) {
        // Gives one "port/identity" entry per listed run, in the array's order; output that is not
        // a JSON array gives an empty list.
        QStringList runs;
        for (const QJsonValue& run : QJsonDocument::fromJson(result.out).array()) {
            runs << run[u"port"_s].toString() + u'/' + run[u"module"_s][u"identity"_s].toString();
        }
        return runs;
    }

    QTemporaryDir folder;
};

TEST_F(CtlJournal, FiltersByDayModuleAndPortNewestFirst) {
    Fill();
    // Runs are listed newest first: the third day's COM3/1002, the second day's COM4/1002, the
    // first day's COM3/1001. Since and until both include their own day, so an until of the second
    // day keeps that day's run and drops the third. A module matches either the identity (1002) or
    // the version (V1), and a port matches regardless of case. Filters combine, so COM4 with
    // module 1001 lists nothing.
    const struct {
        QStringList arguments;
        QStringList expected;
    } cases[] = {
        {{}, {u"COM3/1002"_s, u"COM4/1002"_s, u"COM3/1001"_s}},
        {{u"--since"_s, u"2026-12-12"_s}, {u"COM3/1002"_s, u"COM4/1002"_s}},
        {{u"--until=2026-12-12"_s}, {u"COM4/1002"_s, u"COM3/1001"_s}},
        {{u"--since"_s, u"2026-12-11"_s, u"--until"_s, u"2026-12-12"_s}, {u"COM4/1002"_s}},
        {{u"--module"_s, u"1002"_s}, {u"COM3/1002"_s, u"COM4/1002"_s}},
        {{u"--module"_s, u"V1"_s}, {u"COM3/1001"_s}},
        {{u"--port"_s, u"com3"_s}, {u"COM3/1002"_s, u"COM3/1001"_s}},
        {{u"--port"_s, u"COM4"_s, u"--module"_s, u"1001"_s}, {}},
    };
    for (const auto& c : cases) {
        // Every case asks for JSON so that Listed can read the runs; the case's own arguments
        // follow.
        const CtlResult result = Run(QStringList{u"journal"_s, u"--json"_s} + c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(result.exitCode, ctl::ExitOk) << result.err.toStdString();
        EXPECT_EQ(Listed(result), c.expected);
    }
}

TEST_F(CtlJournal, JsonCarriesEachParameterWithBeforeAfterAndOutcome) {
    Fill();
    // Only the first run has version V1, so it is the array's first entry; its kind and the
    // program name given to Journal come back as text.
    const CtlResult result = Run({u"journal"_s, u"--json"_s, u"--module"_s, u"V1"_s});

    const QJsonObject run = QJsonDocument::fromJson(result.out).array().at(0).toObject();
    EXPECT_EQ(run[u"kind"_s].toString(), u"file-write"_s);
    EXPECT_EQ(run[u"program"_s].toString(), u"mv47ctl"_s);
    const QJsonObject row = run[u"rows"_s].toArray().at(0).toObject();
    EXPECT_EQ(row[u"id"_s].toString(), u"00080E"_s);
    EXPECT_EQ(row[u"before"_s].toString(), u"30"_s);
    EXPECT_EQ(row[u"after"_s].toString(), u"60"_s);
    EXPECT_EQ(row[u"outcome"_s].toString(), u"confirmed"_s);
}

TEST_F(CtlJournal, ListingAndCsvSpeakTheChosenLanguage) {
    Fill();
    // Without --lang the listing is Chinese. A row reads id, name, two spaces, before -> after,
    // two spaces, outcome, and a failed run shows its failure together with the row's reason.
    const QString chinese = QString::fromUtf8(Run({u"journal"_s, u"--port"_s, u"COM3"_s}).out);
    EXPECT_TRUE(chinese.contains(u"按文件写入"_s)) << chinese.toStdString();
    EXPECT_TRUE(chinese.contains(u"00080E 心跳时间  30 -> 60  已确认"_s)) << chinese.toStdString();
    EXPECT_TRUE(chinese.contains(u"失败: 未应答"_s)) << chinese.toStdString();

    // --lang en switches the words for the run kind and the outcome.
    const QString english = QString::fromUtf8(Run({u"journal"_s, u"--lang"_s, u"en"_s}).out);
    EXPECT_TRUE(english.contains(u"file write"_s)) << english.toStdString();
    EXPECT_TRUE(english.contains(u"30 -> 60  confirmed"_s)) << english.toStdString();

    // The CSV begins with a fixed three-byte prefix and keeps the Chinese parameter name.
    const QByteArray csv = Run({u"journal"_s, u"--csv"_s}).out;
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << csv.left(16).toHex().toStdString();
    EXPECT_TRUE(QString::fromUtf8(csv).contains(u"心跳时间"_s));
}

TEST_F(CtlJournal, NoJournalYetIsAnEmptyListAndADamagedOneFails) {
    // With no journal file yet, listing succeeds with an empty array and says on standard error
    // that nothing matched, without creating the file.
    const CtlResult none = Run({u"journal"_s, u"--json"_s});
    EXPECT_EQ(none.exitCode, ctl::ExitOk);
    EXPECT_EQ(QJsonDocument::fromJson(none.out).array().size(), 0);
    EXPECT_TRUE(none.err.contains(u"没有符合条件的记录"_s)) << none.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path())) << "listing made a journal file";

    QFile damaged(Path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a readable journal, so listing ends with ExitFailed and a message.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    const CtlResult broken = Run({u"journal"_s});
    EXPECT_EQ(broken.exitCode, ctl::ExitFailed);
    EXPECT_TRUE(broken.err.contains(u"操作记录无法读取"_s)) << broken.err.toStdString();
}

TEST_F(CtlJournal, UsageErrors) {
    // Each case is a usage error: a date in another form, a day that does not exist, a blank
    // module, more than one port, the word all as a port, and two output formats at once.
    const QStringList cases[] = {
        {u"--since"_s, u"13.12.2026"_s}, {u"--until"_s, u"2026-02-30"_s}, {u"--module"_s, u" "_s},
        {u"--port"_s, u"COM3,COM4"_s},   {u"--port"_s, u"all"_s},         {u"--csv"_s, u"--json"_s},
    };
    for (const QStringList& arguments : cases) {
        const CtlResult result = Run(QStringList{u"journal"_s} + arguments);
        // A usage error prints nothing on standard output.
        EXPECT_EQ(result.exitCode, ctl::ExitUsage) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

} // namespace
} // namespace mv47::test
