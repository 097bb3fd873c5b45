#include "ctl/PortRunJournal.h"

#include "core/StoreSlots.h"
#include "journal/JournalLocation.h"
#include "journal/JournalTexts.h"
#include "protocol/ParamTable.h"

#include <QFileInfo>

namespace mv47::ctl {

namespace {

QString ParamIdOf(int slot) {
    const ParamSpec* param = FindParamBySlot(slot);
    return param ? param->id.toString() : QString();
}

// How a parameter of a write fared. A value the module confirmed was written (and, when the run
// failed on reading back, is kept as confirmed); read back after the write, a value the module
// does not hold was not taken. Of the rest, the one a failure names was not confirmed
// (unanswered, or too long to send), and the others were stopped: never sent, or cut off with
// the port or by an interruption before the module answered.
JournalRow RowOf(const Difference& difference, const PortOutcome& outcome, const QDateTime& time) {
    JournalRow row;
    row.time = time;
    row.paramId = ParamIdOf(difference.slot);
    row.paramName = RecordedNameOf(row.paramId);
    row.before = difference.module;
    row.after = difference.file;
    const RunFailure& failure = outcome.failure;
    if (!outcome.ok && failure.reason == RunFailure::Reason::NotTaken) {
        const bool held = outcome.store[size_t(difference.slot)] == difference.file;
        row.outcome = held ? RowOutcome::Confirmed : RowOutcome::Failed;
        if (!held)
            row.reason = outcome.error;
    } else if (outcome.ok || difference.written) {
        row.outcome = RowOutcome::Confirmed;
    } else if (row.paramId == failure.paramId) {
        row.outcome = RowOutcome::Failed;
        row.reason = outcome.error;
    } else {
        row.outcome = RowOutcome::Stopped;
    }
    return row;
}

} // namespace

bool ChangesModules(const CtlOptions& options) {
    return !options.noJournal && ((options.command == Command::Write && !options.dryRun) ||
                                  options.command == Command::Reset);
}

std::unique_ptr<Journal> OpenJournalFor(const CtlOptions& options) {
    if (!ChangesModules(options))
        return nullptr;
    return std::make_unique<Journal>(JournalFilePath(), QStringLiteral("mv47ctl"));
}

QString FlushJournal(Journal& journal) {
    const std::optional<JournalTrouble> trouble = journal.Flush();
    if (!trouble)
        return {};
    return ShownJournalWording().Message(*trouble);
}

PortRunJournal::PortRunJournal(const PortRun& run, const CtlOptions& options, RunRecorder& recorder,
                               QObject* parent)
    : QObject(parent), run_(run), options_(options), recorder_(recorder),
      started_(QDateTime::currentDateTime()) {
    connect(&run, &PortRun::Done, this, &PortRunJournal::Record);
}

void PortRunJournal::Record() {
    const PortOutcome& outcome = run_.Outcome();
    if (!ChangesModules(options_) || outcome.connection.isEmpty())
        return;
    const bool write = options_.command == Command::Write;
    RunInfo info;
    info.kind = write ? RunKind::FileWrite : RunKind::FactoryReset;
    info.port = outcome.connection.section(QLatin1Char(' '), 0, 0);
    info.moduleVersion = outcome.store[Slot::ModuleVersion];
    info.moduleIdentity = outcome.store[Slot::IdentityAddress];
    if (write)
        info.parameterFile = QFileInfo(options_.inputFile).absoluteFilePath();
    info.started = started_;
    const RunHandle handle = recorder_.BeginRun(info);

    const QDateTime now = QDateTime::currentDateTime();
    if (write) {
        for (const Difference& difference : outcome.differences)
            recorder_.Record(handle, RowOf(difference, outcome, now));
    }
    recorder_.EndRun(handle, {now, outcome.ok ? RunOutcome::Done : RunOutcome::Failed,
                              outcome.ok ? QString() : outcome.error});
}

} // namespace mv47::ctl
