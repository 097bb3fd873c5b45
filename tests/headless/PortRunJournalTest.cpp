// What an mv47ctl run leaves in the journal, run in-process on the virtual clock.
#include "ctl/PortRunJournal.h"
#include "PortRunRig.h"
#include "core/StoreSlots.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace mv47::ctl {
namespace {

using namespace Qt::StringLiterals;

// Keeps what it is told, as the journal would.
struct RecordedRuns : RunRecorder {
    // One run as the recorder was told it: what BeginRun gave, every row in order, and how EndRun
    // closed it; ended stays false until EndRun is called.
    struct Run {
        RunInfo info;
        QList<JournalRow> rows;
        RunEnd end;
        bool ended = false;
    };
    QList<Run> runs;

    // The handle is the run's 1-based place in runs, taken after the append (the first run gets
    // 1), so Record and EndRun subtract 1 to index it and a handle of 0 is never issued.
    RunHandle BeginRun(const RunInfo& info) override {
        runs << Run{info, {}, {}, false};
        return RunHandle(runs.size());
    }
    // The module's identity is not kept; the test reads it from RunInfo instead.
    void NoteModule(RunHandle, const QString&, const QString&) override {}
    void Record(RunHandle run, const JournalRow& row) override {
        runs[qsizetype(run) - 1].rows << row;
    }
    void EndRun(RunHandle run, const RunEnd& end) override {
        runs[qsizetype(run) - 1].end = end;
        runs[qsizetype(run) - 1].ended = true;
    }
};

// Each row as "id ->after outcome".
QStringList RowsOf(const RecordedRuns::Run& run) {
    // A row for 00080E written as 45 and confirmed comes out as "00080E ->45 confirmed", the form
    // the cases' rows are written in.
    QStringList rows;
    for (const JournalRow& row : run.rows)
        rows << u"%1 ->%2 %3"_s.arg(row.paramId, row.after, KeyOf(row.outcome));
    return rows;
}

// A single byte holding 30: the module's stored heartbeat before the run, which the journal must
// show as "30" in the first row's before.
const QByteArray HeartbeatBefore(1, char(30));

// One journal scenario. arrange runs before the run starts, meddle at each progress report; an
// outcome of Open with no rows means the recorder must never see a run begun.
struct JournalCase {
    const char* label;
    Command command;
    bool dryRun;
    std::function<void(RunRig&)> arrange;
    std::function<void(RunRig&, const PortProgress&)> meddle;
    RunOutcome outcome;
    QStringList rows; // {} and outcome Open: nothing recorded
};

class PortRunJournalTest : public testing::TestWithParam<JournalCase> {};

// Every case writes the same two-slot file over a module whose heartbeat differs from it, so a
// write that goes through yields two rows.
TEST_P(PortRunJournalTest, RecordsWhatTheRunChanged) {
    const JournalCase& c = GetParam();
    RunRig rig;
    rig.module.SetValue(u"00080E", HeartbeatBefore);
    rig.file[Slot::HeartbeatTime] = u"45"_s;
    rig.file[Slot::PassiveAddress] = u"321"_s;
    rig.options.dryRun = c.dryRun;
    rig.options.inputFile = u"site.MV47"_s;
    RecordedRuns recorded;
    // The journal is attached before Start so it hears the run from its first step on.
    rig.beforeStart = [&](PortRun& run) { new PortRunJournal(run, rig.options, recorded, &run); };
    if (c.arrange)
        c.arrange(rig);
    rig.Start(c.command, [&rig, &c](const PortProgress& progress) {
        if (c.meddle)
            c.meddle(rig, progress);
    });
    ASSERT_TRUE(rig.Finish());

    // A dry run, or a run that finds no module, begins no journal run at all.
    if (c.outcome == RunOutcome::Open) {
        EXPECT_TRUE(recorded.runs.isEmpty());
        return;
    }
    ASSERT_EQ(recorded.runs.size(), 1);
    const RecordedRuns::Run& run = recorded.runs[0];
    // Only the reset command is journalled as a factory reset; both write cases are file writes.
    EXPECT_EQ(run.info.kind,
              c.command == Command::Reset ? RunKind::FactoryReset : RunKind::FileWrite);
    EXPECT_EQ(run.info.port, u"COM1"_s);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.end.outcome, c.outcome) << run.end.reason.toStdString();
    EXPECT_EQ(RowsOf(run), c.rows);
    // 00080E is written first, so the first row is the heartbeat and carries the value read before
    // the write.
    if (!run.rows.isEmpty()) {
        EXPECT_EQ(run.rows[0].before, u"30"_s) << "the module's value as read";
        EXPECT_EQ(run.rows[0].paramName, u"心跳时间"_s);
    }
    // A reason is given exactly when the row failed; confirmed and stopped rows carry none.
    for (const JournalRow& row : run.rows)
        EXPECT_EQ(row.reason.isEmpty(), row.outcome != RowOutcome::Failed)
            << row.paramId.toStdString();
    // Only a write has a parameter file, and it names the module it read before writing.
    if (c.command == Command::Write) {
        EXPECT_TRUE(run.info.parameterFile.endsWith(u"/site.MV47"_s));
        EXPECT_FALSE(run.info.moduleIdentity.isEmpty()) << "the module as read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PortRunJournalTest,
    testing::Values(
        JournalCase{"WriteConfirmed",
                    Command::Write,
                    false,
                    {},
                    {},
                    RunOutcome::Done,
                    {u"00080E ->45 confirmed"_s, u"000E02 ->321 confirmed"_s}},
        JournalCase{"UnansweredWriteFailsAndTheRestIsStopped",
                    Command::Write,
                    false,
                    {},
                    [](RunRig& rig, const PortProgress& progress) {
                        // Silencing 00080E once the writing step is shown leaves the first write
                        // unanswered, so the run fails there and 000E02 is never sent.
                        if (progress.step == Texts().writing.Shown())
                            rig.module.SetSilent(u"00080E");
                    },
                    RunOutcome::Failed,
                    {u"00080E ->45 failed"_s, u"000E02 ->321 stopped"_s}},
        // Cut off once the module has confirmed the first write: that one stays confirmed, the
        // other was not, and neither failure names a parameter.
        JournalCase{"PortLostKeepsTheConfirmedWriteAndStopsTheRest",
                    Command::Write,
                    false,
                    {},
                    [](RunRig& rig, const PortProgress& progress) {
                        // The removal waits 1 ms on the clock so it happens after this progress
                        // report returns, once the first write has been counted as done.
                        if (progress.step == Texts().writing.Shown() && progress.done == 1)
                            rig.clock.CallAfter(1, [&rig] { rig.port->Remove(); });
                    },
                    RunOutcome::Failed,
                    {u"00080E ->45 confirmed"_s, u"000E02 ->321 stopped"_s}},
        JournalCase{"InterruptionKeepsTheConfirmedWriteAndStopsTheRest",
                    Command::Write,
                    false,
                    {},
                    [](RunRig& rig, const PortProgress& progress) {
                        // Same timing as the port loss, but the run is interrupted instead; the
                        // journal must end up with the same rows.
                        if (progress.step == Texts().writing.Shown() && progress.done == 1)
                            rig.clock.CallAfter(1, [&rig] { rig.run->Interrupt(); });
                    },
                    RunOutcome::Failed,
                    {u"00080E ->45 confirmed"_s, u"000E02 ->321 stopped"_s}},
        JournalCase{"ValueNotTakenFailsOnlyThatParameter",
                    Command::Write,
                    false,
                    {},
                    [](RunRig& rig, const PortProgress& progress) {
                        // Putting the old value back before verification makes the read-back show
                        // 30 instead of 45, so only the heartbeat fails and 000E02 is still
                        // confirmed.
                        if (progress.step == Texts().verifying.Shown())
                            rig.module.SetValue(u"00080E", HeartbeatBefore);
                    },
                    RunOutcome::Failed,
                    {u"00080E ->45 failed"_s, u"000E02 ->321 confirmed"_s}},
        JournalCase{"DryRunChangesNothing", Command::Write, true, {}, {}, RunOutcome::Open, {}},
        JournalCase{"NoModuleChangesNothing",
                    Command::Write,
                    false,
                    [](RunRig& rig) { rig.module.SetSilent(u"000000"); },
                    {},
                    RunOutcome::Open,
                    {}},
        JournalCase{"ResetConfirmed", Command::Reset, false, {}, {}, RunOutcome::Done, {}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace mv47::ctl
