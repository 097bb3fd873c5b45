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

// How a parameter of a write fared. The parameters were written in the order they differ;
// the one a failure names was not confirmed (unanswered, or too long to send), those before it
// were, those after it were never sent. Read back after the write, a value the module does not
// hold was not taken.
JournalRow RowOf(const Difference& difference, const PortOutcome& outcome, bool& reachedFailure,
                 const QDateTime& time) {
    JournalRow row;
    row.time = time;
    row.paramId = ParamIdOf(difference.slot);
    row.paramName = difference.caption;
    row.before = difference.module;
    row.after = difference.file;
    const RunFailure& failure = outcome.failure;
    if (outcome.ok || failure.reason == RunFailure::Reason::QueryUnanswered) {
        // Done, or every write was answered and the read back broke off.
        row.outcome = RowOutcome::Confirmed;
    } else if (failure.reason == RunFailure::Reason::NotTaken) {
        const bool held = outcome.store[size_t(difference.slot)] == difference.file;
        row.outcome = held ? RowOutcome::Confirmed : RowOutcome::Failed;
        if (!held)
            row.reason = outcome.error;
    } else if (reachedFailure) {
        row.outcome = RowOutcome::Stopped;
    } else if (row.paramId == failure.paramId) {
        reachedFailure = true;
        row.outcome = RowOutcome::Failed;
        row.reason = outcome.error;
    } else {
        row.outcome = RowOutcome::Confirmed;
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
    // A failure that names none of the parameters leaves each of them unsettled.
    bool reachedFailure =
        !outcome.ok && std::none_of(outcome.differences.begin(), outcome.differences.end(),
                                    [&outcome](const Difference& d) {
                                        return ParamIdOf(d.slot) == outcome.failure.paramId;
                                    });
    if (write) {
        for (const Difference& difference : outcome.differences)
            recorder_.Record(handle, RowOf(difference, outcome, reachedFailure, now));
    }
    recorder_.EndRun(handle, {now, outcome.ok ? RunOutcome::Done : RunOutcome::Failed,
                              outcome.ok ? QString() : outcome.error});
}

} // namespace mv47::ctl
