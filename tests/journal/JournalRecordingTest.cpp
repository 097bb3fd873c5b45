// What a program records comes back from the file as it was recorded, and the filters of the
// journal window and of mv47ctl journal pick the runs they name.
#include "JournalFixture.h"
#include "journal/JournalLocation.h"

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST_F(JournalTest, RecordsRunsWithTheirRowsAndReadsThemBackNewestFirst) {
    // A fixed start with milliseconds, so stored times can be checked to the millisecond.
    const QDateTime start(QDate(2026, 12, 13), QTime(9, 41, 7, 250));
    {
        // The journal lives only in this block, so both runs are behind it before ReadAll opens
        // the file with a reader of its own.
        Journal journal(Path(), u"mv47tool"_s);
        RunInfo read;
        read.kind = RunKind::StartupRead;
        read.port = u"COM3"_s;
        read.started = start;
        const RunHandle first = journal.BeginRun(read);
        // The version and the identity arrive in separate calls and both must be kept, so an empty
        // argument leaves the part already noted alone.
        journal.NoteModule(first, u"MV47V1"_s, {});
        journal.NoteModule(first, {}, u"1001"_s); // learnt later in the same run
        JournalRow version = Row(u"000000"_s, {}, u"MV47V1"_s, RowOutcome::Read);
        // An explicit row time 130 ms after the start reads back as 09:41:07.380.
        version.time = start.addMSecs(130);
        journal.Record(first, version);
        journal.EndRun(first, {start.addSecs(5), RunOutcome::Done, {}});

        // Copied from the first run so the port stays COM3; only the kind, detail, file and start
        // change.
        RunInfo set = read;
        set.kind = RunKind::PageWrite;
        set.detail = u"GPRS信道"_s;
        set.parameterFile = u"/home/技术员/site.MV47"_s;
        set.started = start.addSecs(60);
        const RunHandle second = journal.BeginRun(set);
        journal.Record(second, Row(u"00080E"_s, u"30"_s, u"45"_s));
        JournalRow failed = Row(u"000803"_s, u"5001"_s, u"6001"_s, RowOutcome::Failed);
        failed.reason = u"设置失败！"_s;
        journal.Record(second, failed);
        // The run ends failed with a reason of its own, besides the failed row's reason.
        journal.EndRun(second, {start.addSecs(65), RunOutcome::Failed, u"主端口"_s});
    }

    const QList<JournalRun> runs = ReadAll();

    ASSERT_EQ(runs.size(), 2);
    // Newest first: the second run, started a minute later, comes back at index 0.
    const JournalRun& set = runs[0];
    EXPECT_EQ(set.info.kind, RunKind::PageWrite);
    EXPECT_EQ(set.info.detail, u"GPRS信道"_s);
    EXPECT_EQ(set.info.parameterFile, u"/home/技术员/site.MV47"_s);
    EXPECT_EQ(set.program, u"mv47tool"_s);
    // The caller never sets the user; the journal records the current user name itself.
    EXPECT_EQ(set.user, CurrentUserName());
    EXPECT_EQ(set.end.outcome, RunOutcome::Failed);
    EXPECT_EQ(set.end.reason, u"主端口"_s);
    ASSERT_EQ(set.rows.size(), 2);
    EXPECT_EQ(set.rows[0].paramId, u"00080E"_s) << "rows in the order they happened";
    EXPECT_EQ(set.rows[0].before, u"30"_s);
    EXPECT_EQ(set.rows[0].after, u"45"_s);
    EXPECT_EQ(set.rows[1].outcome, RowOutcome::Failed);
    EXPECT_EQ(set.rows[1].reason, u"设置失败！"_s);

    const JournalRun& read = runs[1];
    EXPECT_EQ(read.info.moduleVersion, u"MV47V1"_s);
    EXPECT_EQ(read.info.moduleIdentity, u"1001"_s);
    EXPECT_EQ(read.info.started, start);
    EXPECT_EQ(read.end.ended, start.addSecs(5));
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(LocalTimeText(read.rows[0].time), u"2026-12-13 09:41:07.380"_s);
}

TEST_F(JournalTest, ARunThatNeverEndedStaysOpenAndRowsGetTheirTimeWhenRecorded) {
    const QDateTime before = QDateTime::currentDateTime();
    {
        Journal journal(Path(), u"mv47ctl"_s);
        // The run gets default info and no EndRun, so it is left as written when the journal goes
        // away.
        const RunHandle run = journal.BeginRun({});
        journal.Record(run, Row(u"00080E"_s, u"30"_s, u"45"_s));
    }

    const QList<JournalRun> runs = ReadAll();

    ASSERT_EQ(runs.size(), 1);
    // A run that was never ended reads back as Open, with no valid end time.
    EXPECT_EQ(runs[0].end.outcome, RunOutcome::Open);
    EXPECT_FALSE(runs[0].end.ended.isValid());
    ASSERT_EQ(runs[0].rows.size(), 1);
    // The row had no time set, so it got one when recorded, bounded by a millisecond before the
    // test began and the moment of reading.
    EXPECT_GE(runs[0].rows[0].time, before.addMSecs(-1));
    EXPECT_LE(runs[0].rows[0].time, QDateTime::currentDateTime());
}

// Starts from a default filter, which narrows nothing, and applies only the change a case names.
template <class Change> JournalFilter Filter(Change change) {
    JournalFilter filter;
    change(filter);
    return filter;
}

// Four runs over four days on three ports, three modules (one known by its version only).
class JournalFilters : public JournalTest {
protected:
    // The journal is destroyed when SetUp returns, before any test reads the file.
    void SetUp() override {
        Journal journal(Path(), u"mv47tool"_s);
        auto run = [&](const char* label, QDate day, QTime time, const QString& port,
                       const QString& identity, const QString& version, QList<RowOutcome> outcomes,
                       RunOutcome end) {
            RunInfo info;
            info.kind = RunKind::SetAll;
            info.detail = QString::fromLatin1(label);
            info.port = port;
            info.moduleIdentity = identity;
            info.moduleVersion = version;
            info.started = QDateTime(day, time);
            const RunHandle handle = journal.BeginRun(info);
            for (RowOutcome outcome : outcomes)
                journal.Record(handle, Row(u"00080E"_s, u"1"_s, u"2"_s, outcome));
            // Each run ends ten seconds after it starts, with the given run outcome.
            journal.EndRun(handle, {info.started.addSecs(10), end, {}});
        };
        using O = RowOutcome;
        run("A", {2026, 12, 1}, {10, 0}, u"COM3"_s, u"1001"_s, u"MV47V1"_s,
            {O::Confirmed, O::Confirmed}, RunOutcome::Done);
        run("B", {2026, 12, 2}, {9, 0}, u"COM4"_s, u"1002"_s, u"MV47V1"_s,
            {O::Confirmed, O::Failed}, RunOutcome::Failed);
        // C starts at the last millisecond of December 3 and has no rows. It has no identity
        // either, so only its version names its module.
        run("C", {2026, 12, 3}, {23, 59, 59, 999}, u"COM3"_s, {}, u"MV47V2"_s, {},
            RunOutcome::Failed);
        // D starts at midnight, the first moment of December 4, just past an until of December 3.
        run("D", {2026, 12, 4}, {0, 0}, u"COM5"_s, u"1001"_s, u"MV47V1"_s, {O::Stopped},
            RunOutcome::Stopped);
    }

    // "D2 C0 ...": each run's label and how many of its rows came through.
    QString Shown(const JournalFilter& filter) {
        // Each run shows as its label followed by how many rows the filter let through, for
        // example B1 when only B's failed row passes.
        QStringList shown;
        for (const JournalRun& run : ReadAll(filter))
            shown << run.info.detail + QString::number(run.rows.size());
        return shown.join(u' ');
    }
};

TEST_F(JournalFilters, PickTheRunsAndRowsTheyName) {
    struct Case {
        const char* what;
        JournalFilter filter;
        QString shown;
    };
    // Runs are listed newest first. A row outcome keeps only the matching rows, so B shows as B1
    // under both failed and confirmed. C has no rows but shows under failed because the run itself
    // failed.
    const Case cases[] = {
        {"nothing", {}, u"D1 C0 B2 A2"_s},
        {"since a day", Filter([](auto& f) {
             // Since December 2 drops A, which started on December 1.
             f.since = {2026, 12, 2};
         }),
         u"D1 C0 B2"_s},
        {"until a day, its last millisecond included", Filter([](auto& f) {
             // Until December 3 keeps C at 23:59:59.999 but drops D at 00:00 on December 4.
             f.until = {2026, 12, 3};
         }),
         u"C0 B2 A2"_s},
        {"one day", Filter([](auto& f) {
             // Since and until on the same day leave only C.
             f.since = f.until = {2026, 12, 3};
         }),
         u"C0"_s},
        {"module by identity", Filter([](auto& f) { f.module = u"1001"_s; }), u"D1 A2"_s},
        {"module by version", Filter([](auto& f) { f.module = u"MV47V2"_s; }), u"C0"_s},
        {"module, exactly", Filter([](auto& f) { f.module = u"100"_s; }), u""_s},
        {"port", Filter([](auto& f) { f.port = u"COM3"_s; }), u"C0 A2"_s},
        {"port and day", Filter([](auto& f) {
             // Conditions combine: of the COM3 runs A and C, only C starts on or after December 2.
             f.since = {2026, 12, 2};
             f.port = u"COM3"_s;
         }),
         u"C0"_s},
        {"failed: rows, and a run without rows that failed",
         Filter([](auto& f) { f.outcome = RowOutcome::Failed; }), u"C0 B1"_s},
        {"confirmed", Filter([](auto& f) { f.outcome = RowOutcome::Confirmed; }), u"B1 A2"_s},
        {"stopped", Filter([](auto& f) { f.outcome = RowOutcome::Stopped; }), u"D1"_s},
        {"newest two", Filter([](auto& f) { f.newestRuns = 2; }), u"D1 C0"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.filter), c.shown) << c.what;
}

TEST_F(JournalFilters, SayWhenTheNewestRunsAreNotAll) {
    JournalReader reader(Path());
    // Four runs are stored, so keeping the newest 3 cuts and keeping 4 does not.
    EXPECT_TRUE(reader.Read(Filter([](auto& f) { f.newestRuns = 3; })).cut);
    EXPECT_FALSE(reader.Read(Filter([](auto& f) { f.newestRuns = 4; })).cut);
}

TEST_F(JournalFilters, OfferTheModulesAndPortsTheJournalKnows) {
    JournalReader reader(Path());
    // Each module appears once, named by its identity where known and by its version otherwise, as
    // for C; each port appears once.
    EXPECT_EQ(reader.Modules(), (QStringList{u"1001"_s, u"1002"_s, u"MV47V2"_s}));
    EXPECT_EQ(reader.Ports(), (QStringList{u"COM3"_s, u"COM4"_s, u"COM5"_s}));
}

} // namespace
} // namespace mv47::test
