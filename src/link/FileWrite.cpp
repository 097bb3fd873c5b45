/*
 * Writes a parameter file as a chain of client jobs. Start reads every value. AfterRead compares
 * the file with the module and, unless nothing differs or it is a dry run, writes the differences.
 * The write's Finished starts a second read, and Verify checks each difference against it. The
 * current stage decides what a Finished means, so a Finished of a job the stage does not wait for
 * is ignored.
 */
#include "link/FileWrite.h"

#include "protocol/ModuleValue.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

namespace mv47 {

QList<ParamDifference> DifferencesFromFile(const TextTable& file, const TextTable& module) {
    QList<ParamDifference> differences;
    for (const ParamSpec* param : SettableParams()) {
        const QString& wanted = file[size_t(param->slot)];
        const QString& held = module[size_t(param->slot)];
        // An empty file text is a slot the file leaves out; it is never written.
        if (!wanted.isEmpty() && !HoldsWrittenValue(*param, held, wanted))
            differences << ParamDifference{param->slot, held, wanted};
    }
    return differences;
}

QList<WriteItem> WriteItemsOf(const QList<ParamDifference>& differences) {
    QList<WriteItem> items;
    for (const ParamDifference& difference : differences) {
        // Used without a null check: each slot must come from DifferencesFromFile, which takes
        // slots from SettableParams.
        const ParamSpec* param = FindParamBySlot(difference.slot);
        items << WriteItem{param->id.toString(), difference.file, param->slot, difference.file};
    }
    return items;
}

FileWrite::FileWrite(ModuleClient& client, const TextTable& file, QObject* parent)
    : QObject(parent), client_(client), file_(file) {
    connect(&client_, &ModuleClient::Finished, this, &FileWrite::OnFinished);
    connect(&client_, &ModuleClient::Progress, this, [this](ModuleClient::Job job, int done, int) {
        // Only write progress during the write stage counts; done is how many items the module
        // confirmed so far.
        if (stage_ == Stage::Writing && job == ModuleClient::Job::Write)
            confirmed_ = done;
    });
}

void FileWrite::Start(bool dryRun) {
    dryRun_ = dryRun;
    differences_.clear();
    confirmed_ = 0;
    // Cleared so ModuleTexts never shows the previous run's read once a new one has begun.
    module_ = {};
    SetStage(Stage::Reading);
    client_.ReadAll();
}

void FileWrite::SetStage(Stage stage) {
    stage_ = stage;
    Q_EMIT StageChanged(stage);
}

void FileWrite::OnFinished(ModuleClient::Job job) {
    switch (stage_) {
    case Stage::Reading:
    case Stage::Verifying:
        // Reading and Verifying both wait on a read; AfterRead tells them apart by the stage.
        if (job == ModuleClient::Job::Read)
            AfterRead();
        break;
    case Stage::Writing:
        if (job == ModuleClient::Job::Write) {
            // A finished write counts every difference as confirmed, whatever the last progress
            // report said.
            confirmed_ = int(differences_.size());
            SetStage(Stage::Verifying);
            client_.ReadAll();
        }
        break;
    default:
        break;
    }
}

void FileWrite::AfterRead() {
    module_ = ParamTexts(client_.State().Params);
    if (stage_ == Stage::Verifying) {
        Verify();
        return;
    }
    differences_ = DifferencesFromFile(file_, module_);
    Q_EMIT Compared();
    // Nothing to write, or a dry run, ends here. Differences stay available after Compared.
    if (differences_.isEmpty() || dryRun_) {
        SetStage(Stage::Over);
        Q_EMIT Done();
        return;
    }
    SetStage(Stage::Writing);
    client_.Write(WriteItemsOf(differences_));
}

void FileWrite::Verify() {
    // The stage is Over before either outcome is signalled.
    SetStage(Stage::Over);
    for (const ParamDifference& difference : differences_) {
        const QString& now = module_[size_t(difference.slot)];
        // Stops at the first difference the module does not hold; later ones are not checked or
        // reported.
        if (!HoldsWrittenValue(*FindParamBySlot(difference.slot), now, difference.file)) {
            Q_EMIT NotTaken(difference, now);
            return;
        }
    }
    Q_EMIT Done();
}

} // namespace mv47
