/*
 * Builds a synthetic journal of 2000 runs and 100 000 rows, writes it to a temporary SQLite file
 * in one go, then times six filters on it through a JournalReader and prints each median.
 * Journal100k lays the runs out so each filter has a known slice to look in. Measure repeats one
 * read five times and keeps the middle time. JournalFiltering writes first, in its own scope, and
 * then reads.
 */
#include "JournalBench.h"

#include "journal/JournalQuery.h"
#include "journal/JournalWriter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace mv47::bench {

namespace {

constexpr int Runs = 2000;
constexpr int RowsPerRun = 50; // 100 000 rows
constexpr int Modules = 200;
constexpr int Ports = 8;
const QDate FirstDay(2026, 9, 1); // runs spread over 100 days

// Run r belongs to module 1000 + r % 200, so module 17 ("1017") is used by runs 17, 217, ... 1817:
// ten runs in all.
QString ModuleOf(int run) {
    return QString::number(1000 + run % Modules);
}

// 2000 runs of 50 rows over 100 days, 200 modules on 8 ports; one row in a hundred failed.
QList<JournalChange> Journal100k() {
    QList<JournalChange> changes;
    changes.reserve(Runs * (RowsPerRun + 2));
    for (int r = 0; r < Runs; ++r) {
        // Handles start at 1, so run 0 gets handle 1.
        const RunHandle run = RunHandle(r + 1);
        RunInfo info;
        info.kind = RunKind::SetAll;
        info.port = QStringLiteral("COM%1").arg(1 + r % Ports);
        info.moduleVersion = QStringLiteral("MV47V1");
        info.moduleIdentity = ModuleOf(r);
        // Twenty runs a day, 20 minutes apart from 08:00: run 45 falls on day 2 at 09:40, and run
        // 1999 on day 99 at 14:20.
        info.started = QDateTime(FirstDay.addDays(r / 20), QTime(8, 0).addSecs((r % 20) * 1200));
        changes << RunBegun{run, info};
        for (int i = 0; i < RowsPerRun; ++i) {
            JournalRow row;
            row.time = info.started.addMSecs(130 * (i + 1));
            // Twelve parameter ids repeat in turn; i = 11 gives "000F0B" after upper-casing.
            row.paramId = QStringLiteral("000F%1").arg(i % 12, 2, 16, QLatin1Char('0')).toUpper();
            row.paramName = QStringLiteral(u"参数%1").arg(i);
            row.before = QString::number(i);
            row.after = QString::number(i + 1);
            // Counting rows across all runs, every hundredth one fails: that is row 49 of each odd
            // run, 1000 failed rows in all.
            row.outcome =
                (r * RowsPerRun + i) % 100 == 99 ? RowOutcome::Failed : RowOutcome::Confirmed;
            changes << RowRecorded{run, row};
        }
        changes << RunEnded{run, {info.started.addSecs(10), RunOutcome::Done, {}}};
    }
    return changes;
}

struct Timed {
    double medianMs = 0;
    qsizetype runs = 0;
    qsizetype rows = 0;
};

Timed Measure(JournalReader& reader, const JournalFilter& filter) {
    std::vector<double> times;
    Timed timed;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        const JournalReading reading = reader.Read(filter);
        // Every pass keeps its time, but the counts are overwritten, so they come from the last
        // read.
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        timed.runs = reading.runs.size();
        timed.rows = 0;
        for (const JournalRun& run : reading.runs)
            timed.rows += run.rows.size();
    }
    std::sort(times.begin(), times.end());
    // With five sorted times, the middle one at index 2 is the median.
    timed.medianMs = times[times.size() / 2];
    return timed;
}

} // namespace

void JournalFiltering(const std::function<void(const QString&)>& print) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.sqlite"));
    // The timed span includes building the change list, since Journal100k runs inside Write's
    // argument.
    QElapsedTimer clock;
    clock.start();
    {
        // The writer lives in its own block, so it is destroyed before the reader opens the same
        // file.
        JournalWriter writer(path, QStringLiteral("mv47-bench"), QStringLiteral("bench"));
        if (writer.Write(Journal100k())) {
            print(QStringLiteral("journal: the benchmark's journal could not be written"));
            return;
        }
    }
    print(QStringLiteral("journal: %1 rows in %2 runs written in %3 ms (one transaction)")
              .arg(Runs * RowsPerRun)
              .arg(Runs)
              .arg(clock.elapsed()));

    JournalReader reader(path);
    // Starts from a default JournalFilter and applies one change to it, so each entry below sets
    // only the fields it narrows.
    const auto filter = [](auto change) {
        JournalFilter f;
        change(f);
        return f;
    };
    const struct {
        const char* what;
        JournalFilter filter;
    } filters[] = {
        {"one module", filter([](auto& f) { f.module = ModuleOf(17); })},
        {"one day", filter([](auto& f) { f.since = f.until = FirstDay.addDays(50); })},
        {"one port over a week", filter([](auto& f) {
             f.since = FirstDay.addDays(30);
             f.until = FirstDay.addDays(36);
             f.port = QStringLiteral("COM3");
         })},
        {"failed rows", filter([](auto& f) { f.outcome = RowOutcome::Failed; })},
        {"the newest 500 runs (the window's view)", filter([](auto& f) { f.newestRuns = 500; })},
        {"everything", {}},
    };
    for (const auto& f : filters) {
        const Timed t = Measure(reader, f.filter);
        print(QStringLiteral("journal filter, %1: %2 ms (%3 runs, %4 rows), goal < 100 ms")
                  .arg(QLatin1String(f.what))
                  .arg(t.medianMs, 0, 'f', 1)
                  .arg(t.runs)
                  .arg(t.rows));
    }
}

} // namespace mv47::bench
