/*
 * Turns station signals into journal entries: ModuleFound opens a run with the template's absolute
 * path as its parameter file, ModuleRead adds the version and identity address, each write in the
 * parameter model adds a row, and Finished closes the run. run_ is 0 outside a run, so writes and
 * finishes without a found module record nothing.
 */
#include "provisioning/StationJournal.h"

#include "core/StoreSlots.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "provisioning/StationTexts.h"

#include <QFileInfo>

namespace mv47 {

StationJournal::StationJournal(ProvisioningStation& station, RunRecorder& recorder, QObject* parent)
    : QObject(parent), station_(station), recorder_(recorder) {
    connect(&station_, &ProvisioningStation::ModuleFound, this, [this](const QString& port) {
        RunInfo info;
        info.kind = RunKind::FileWrite;
        info.port = port;
        info.parameterFile = QFileInfo(station_.TemplatePath()).absoluteFilePath();
        run_ = recorder_.BeginRun(info);
    });
    connect(&station_, &ProvisioningStation::ModuleRead, this, [this] {
        const ParameterModel& model = station_.Client().State().Params;
        recorder_.NoteModule(run_, ParamText(model, Slot::ModuleVersion),
                             ParamText(model, Slot::IdentityAddress));
    });
    connect(&station_.Client().State().Params, &ParameterModel::written, this,
            &StationJournal::OnWritten);
    connect(&station_, &ProvisioningStation::Finished, this, [this](const StationResult& result) {
        if (run_ == 0)
            return; // no module was found: nothing changed
        const bool failed = result.kind == StationResult::Kind::Failed;
        // The reason is kept only for a failed run.
        recorder_.EndRun(run_, {QDateTime(), failed ? RunOutcome::Failed : RunOutcome::Done,
                                failed ? result.reason : QString()});
        // Reset so later writes are not attached to the closed run.
        run_ = 0;
    });
}

void StationJournal::OnWritten(int slot, const ParamValue& before, const ParamValue& after,
                               bool confirmed) {
    if (run_ == 0)
        return;
    JournalRow row;
    // The id stays empty for a slot the parameter table does not know.
    if (const ParamSpec* param = FindParamBySlot(slot))
        row.paramId = param->id.toString();
    row.paramName = ParamNameOf(row.paramId);
    row.before = DisplayText(slot, before);
    row.after = DisplayText(slot, after);
    row.outcome = confirmed ? RowOutcome::Confirmed : RowOutcome::Failed;
    // Only unconfirmed rows carry a reason.
    if (!confirmed)
        row.reason = StationTexts::Unanswered;
    recorder_.Record(run_, row);
}

} // namespace mv47
