// A journal that cannot be written is said once, holds nothing up, and gets what waited at the
// next change once it can be written again.
#include "JournalFixture.h"
#include "support/ReadOnlyFile.h"

#include <QFile>
#include <QSignalSpy>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray Contents(const QString& path) {
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(JournalTest, AReadOnlyFileIsReportedOnceAndGetsWhatWaitedWhenWritableAgain) {
    {
        Journal journal(Path(), u"mv47tool"_s);
        // Creates the file with one run before it is made read-only.
        journal.EndRun(journal.BeginRun({}), {});
    }
    ReadOnlyFile readOnly(Path());
    // The test is skipped, with the helper's reason, when the file could not be made read-only
    // here.
    if (!readOnly.IsReadOnly())
        GTEST_SKIP() << readOnly.Reason().toStdString();

    Journal journal(Path(), u"mv47tool"_s);
    QSignalSpy troubles(&journal, &Journal::TroubleFound);
    const RunHandle run = journal.BeginRun({});
    for (int i = 0; i < 3; ++i) {
        journal.Record(run, Row(u"00080E"_s, QString::number(i), QString::number(i + 1)));
        // Flush returns true while rows still wait to reach the file.
        EXPECT_TRUE(journal.Flush()) << "still waiting after change " << i;
    }
    // The trouble signal comes from the journal's thread and is seen only once events are
    // delivered.
    Deliver();

    // Three failed changes give one report.
    ASSERT_EQ(troubles.size(), 1);
    const auto trouble = troubles[0][0].value<JournalTrouble>();
    EXPECT_EQ(trouble.path, Path());
    EXPECT_EQ(trouble.kind, JournalTrouble::Kind::ReadOnly) << trouble.detail.toStdString();

    readOnly.MakeWritable();
    // Ending the run is the first change after the file becomes writable, and it brings the three
    // waiting rows along.
    journal.EndRun(run, {});
    EXPECT_FALSE(journal.Flush());
    const QList<JournalRun> runs = ReadAll();
    // The run from the first block plus this one.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].rows.size(), 3) << "the rows that waited";
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Done);
}

TEST_F(JournalTest, ADamagedFileIsReportedOnceAndLeftAsItWas) {
    QFile damaged(Path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 8192 bytes of one repeated value make a file that exists but is not a journal.
    damaged.write(QByteArray(8192, '\x5a'));
    damaged.close();
    const QByteArray before = Contents(Path());

    Journal journal(Path(), u"mv47tool"_s);
    QSignalSpy troubles(&journal, &Journal::TroubleFound);
    const RunHandle run = journal.BeginRun({});
    journal.Record(run, Row(u"00080E"_s, u"1"_s, u"2"_s));
    journal.Flush();
    journal.EndRun(run, {});
    journal.Flush();
    Deliver();

    ASSERT_EQ(troubles.size(), 1);
    EXPECT_EQ(troubles[0][0].value<JournalTrouble>().kind, JournalTrouble::Kind::Damaged);
    // The damaged file is neither overwritten nor repaired.
    EXPECT_EQ(Contents(Path()), before);
    JournalReader reader(Path());
    EXPECT_TRUE(reader.Read({}).trouble) << "reading says so too";
}

TEST_F(JournalTest, TheFolderIsMadeForWritingButReadingMakesNothing) {
    const QString nested = folder.filePath(u"share/mv47tool/journal.sqlite"_s);

    // The folders under the temporary folder do not exist yet.
    JournalReader reader(nested);
    const JournalReading empty = reader.Read({});
    EXPECT_TRUE(empty.runs.isEmpty());
    EXPECT_FALSE(empty.trouble);
    EXPECT_FALSE(QFile::exists(nested));

    {
        // Writing creates the missing folders, and the same reader then finds the run.
        Journal journal(nested, u"mv47ctl"_s);
        journal.EndRun(journal.BeginRun({}), {});
    }
    EXPECT_EQ(reader.Read({}).runs.size(), 1);
}

} // namespace
} // namespace mv47::test
