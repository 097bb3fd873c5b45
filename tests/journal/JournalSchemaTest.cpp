// The file carries the version of its tables; a file of an older program is brought up to date
// without losing a row, a newer one is left as it is.
#include "journal/JournalSchema.h"
#include "JournalFixture.h"
#include "journal/JournalConnection.h"

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST_F(JournalTest, ANewFileGetsTheTablesWithTheirVersionAndWriteAheadLog) {
    {
        Journal journal(Path(), u"mv47tool"_s);
        // Beginning and ending one empty run makes the journal create the file and its tables.
        journal.EndRun(journal.BeginRun({}), {});
    }

    // The stored version equals the number of schema steps, one per migration.
    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA user_version"_s),
              QString::number(JournalSchemaSteps().size()));
    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(SqlAnswer(Path(), u"SELECT count(*) FROM runs"_s), u"1"_s);
}

TEST_F(JournalTest, MigrationKeepsTheRowsOfAnOlderFileAndLeavesANewerOneAlone) {
    {
        Journal journal(Path(), u"mv47tool"_s);
        const RunHandle run = journal.BeginRun({});
        journal.Record(run, Row(u"00080E"_s, u"30"_s, u"45"_s));
        journal.EndRun(run, {});
    }
    // An extra step beyond the program's own adds a column with a default, so the existing row
    // stays valid.
    const QStringList added = {u"ALTER TABLE rows ADD COLUMN remark TEXT NOT NULL DEFAULT ''"_s};
    std::vector<QStringList> steps(JournalSchemaSteps().begin(), JournalSchemaSteps().end());
    steps.push_back(added);

    {
        JournalConnection connection(Path(), JournalConnection::Mode::Read);
        ASSERT_TRUE(connection.IsOpen());
        // False means the migration ran without trouble; only the added step was still to run.
        EXPECT_FALSE(MigrateJournal(connection.Database(), steps));
        EXPECT_EQ(JournalSchemaVersion(connection.Database()), int(steps.size()));
        EXPECT_FALSE(MigrateJournal(connection.Database(), steps)) << "once is enough";
    }
    // The row written before the migration is intact, and the new column holds its empty default.
    EXPECT_EQ(SqlAnswer(Path(), u"SELECT before || '>' || after || remark FROM rows"_s),
              u"30>45"_s);

    // This program's own steps find the file newer and write to it as it is.
    {
        Journal journal(Path(), u"mv47tool"_s);
        journal.EndRun(journal.BeginRun({}), {});
        // False from Flush means no change is left waiting.
        EXPECT_FALSE(journal.Flush());
    }
    // The newer version is left as it is, not lowered to the program's own step count.
    EXPECT_EQ(SqlAnswer(Path(), u"PRAGMA user_version"_s), QString::number(steps.size()));
    EXPECT_EQ(ReadAll().size(), 2);
}

TEST_F(JournalTest, AFailedStepLeavesTheFileAsItWas) {
    {
        Journal journal(Path(), u"mv47tool"_s);
        journal.EndRun(journal.BeginRun({}), {});
    }
    std::vector<QStringList> steps(JournalSchemaSteps().begin(), JournalSchemaSteps().end());
    // A step whose first statement is valid and whose second is not.
    steps.push_back({u"CREATE TABLE extra (x)"_s, u"THIS IS NOT SQL"_s});

    JournalConnection connection(Path(), JournalConnection::Mode::Read);
    EXPECT_TRUE(MigrateJournal(connection.Database(), steps));
    // The failed step is not counted, so the version stays at the program's own steps.
    EXPECT_EQ(JournalSchemaVersion(connection.Database()), int(steps.size()) - 1);
    // The table from the step's first statement is gone too, so a step is applied whole or not at
    // all.
    EXPECT_EQ(SqlAnswer(Path(), u"SELECT count(*) FROM sqlite_master WHERE name = 'extra'"_s),
              u"0"_s);
}

} // namespace
} // namespace mv47::test
