#include "main/ModuleJournal.h"

#include "core/StoreSlots.h"
#include "core/TaskCode.h"
#include "journal/RecordedReasons.h"
#include "link/IdentityDialogue.h"
#include "link/ItemJob.h"
#include "link/LinkSession.h"
#include "link/ModuleReset.h"
#include "link/SerialLink.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "protocol/ResponseParser.h"

#include <optional>

namespace mv47 {

namespace {

// Why a write or a reset failed: the module never answered it.
const QString NotAnswered = RecordedReasons::NotAnswered.Source();

constexpr quint8 ReadAnswerCode = 3;

// What a list job under this task does to the module; none for a query.
std::optional<RunKind> KindOfTask(qint16 task) {
    switch (task) {
    case TaskCode::Connected:
        return RunKind::StartupRead;
    case TaskCode::WizardWrite:
        return RunKind::Wizard;
    case TaskCode::SetAllWrite:
        return RunKind::SetAll;
    case TaskCode::AddressModeWrite:
    case TaskCode::BasicAppWrite:
    case TaskCode::SerialChannelWrite:
    case TaskCode::GprsChannelWrite:
    case TaskCode::SmsChannelWrite:
        return RunKind::PageWrite;
    default:
        return std::nullopt;
    }
}

std::optional<RunKind> KindOf(const LinkJob& job) {
    if (dynamic_cast<const ModuleReset*>(&job))
        return RunKind::FactoryReset;
    if (dynamic_cast<const IdentityDialogue*>(&job))
        return RunKind::IdentityChange;
    if (dynamic_cast<const ItemJob*>(&job))
        return KindOfTask(job.Task());
    return std::nullopt;
}

const ParamSpec* ParamOfAnswer(const QByteArray& frame, quint8 code) {
    if (frame.size() <= CommandByte || quint8(frame[CommandByte]) != code)
        return nullptr;
    return FindParamByAnswer(quint8(frame[9]), quint8(frame[10]));
}

} // namespace

ModuleJournal::ModuleJournal(const ToolServices& services, RunRecorder& recorder, QObject* parent)
    : QObject(parent), services_(services), recorder_(recorder) {
    connect(&services_.session, &LinkSession::CurrentChanged, this,
            &ModuleJournal::OnCurrentChanged);
    connect(&services_.parser, &ResponseParser::AnswerReceived, this, &ModuleJournal::OnAnswer);
    connect(&services_.state.Params, &ParameterModel::written, this, &ModuleJournal::OnWritten);
}

void ModuleJournal::OnCurrentChanged() {
    const LinkJob* current = services_.session.Current();
    if (current == job_)
        return;
    if (job_)
        End();
    if (current)
        Begin(*current);
}

void ModuleJournal::Begin(const LinkJob& job) {
    const std::optional<RunKind> kind = KindOf(job);
    if (!kind)
        return;
    job_ = &job;
    kind_ = *kind;
    const ParameterModel& model = services_.state.Params;
    RunInfo info;
    info.kind = kind_;
    info.port = services_.link.Address().Name();
    if (kind_ != RunKind::StartupRead) {
        info.moduleVersion = ParamText(model, Slot::ModuleVersion);
        info.moduleIdentity = ParamText(model, Slot::IdentityAddress);
    }
    run_ = recorder_.BeginRun(info);
}

RunOutcome ModuleJournal::OutcomeOfEnded() const {
    // A job destroyed while it served the link is a bare LinkJob by the time it leaves: it was
    // stopped, and nothing of it but its base may be asked.
    if (KindOf(*job_) != kind_ || services_.state.LinkTask == TaskCode::NoLink)
        return RunOutcome::Stopped; // destroyed, or the user stopped it
    if (services_.session.Current() != nullptr) {
        // Another job took the link. A reset leaves it on its own only once the module confirmed.
        return kind_ == RunKind::FactoryReset ? RunOutcome::Failed : RunOutcome::Stopped;
    }
    if (const auto* item = dynamic_cast<const ItemJob*>(job_);
        item && item->Count() >= ItemJob::MaxTries)
        return RunOutcome::Failed;
    return RunOutcome::Done;
}

void ModuleJournal::End() {
    if (kind_ == RunKind::StartupRead) {
        const ParameterModel& model = services_.state.Params;
        recorder_.NoteModule(run_, ParamText(model, Slot::ModuleVersion),
                             ParamText(model, Slot::IdentityAddress));
    }
    const RunOutcome outcome = OutcomeOfEnded();
    recorder_.EndRun(
        run_, {QDateTime(), outcome, outcome == RunOutcome::Failed ? NotAnswered : QString()});
    job_ = nullptr;
    run_ = 0;
}

void ModuleJournal::OnAnswer(const QByteArray& frame) {
    // Writes are recorded from the model's written signal; here only the values a start-up read
    // takes in.
    if (!job_ || kind_ != RunKind::StartupRead)
        return;
    if (const ParamSpec* param = ParamOfAnswer(frame, ReadAnswerCode)) {
        JournalRow row;
        row.paramId = param->id.toString();
        row.paramName = RecordedNameOf(row.paramId);
        row.after = ParamText(services_.state.Params, param->slot);
        row.outcome = RowOutcome::Read;
        recorder_.Record(run_, row);
    }
}

void ModuleJournal::OnWritten(int slot, const ParamValue& before, const ParamValue& after,
                              bool confirmed) {
    if (!job_)
        return;
    const ParamSpec* param = FindParamBySlot(slot);
    JournalRow row;
    row.paramId = param ? param->id.toString() : QString();
    row.paramName = RecordedNameOf(row.paramId);
    row.before = DisplayText(slot, before);
    row.after = DisplayText(slot, after);
    row.outcome = confirmed ? RowOutcome::Confirmed : RowOutcome::Failed;
    if (!confirmed)
        row.reason = NotAnswered;
    recorder_.Record(run_, row);
}

} // namespace mv47
