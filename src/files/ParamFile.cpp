#include "files/ParamFile.h"

#include "files/FileIni.h"
#include "files/FileTexts.h"
#include "files/IniFile.h"
#include "protocol/ParamText.h"

#include <QDir>

namespace mv47 {

bool HasUsablePath(const SharedState& state) {
    return state.CurrentFile.size() >= 3;
}

void LoadStoreFromDocument(const IniDocument& document, ParameterModel& params) {
    const auto values = document.Values(FileTexts::Section);
    for (int slot = 0; slot < FileSlotCount; ++slot) {
        const QString value = values.value(QString::number(slot));
        if (!value.isEmpty())
            ReadParamText(params, slot, value);
    }
}

void SaveStoreToDocument(const TextTable& texts, IniDocument& document) {
    for (int slot = 0; slot < FileSlotCount; ++slot) {
        const QString key = QString::number(slot);
        const QString& text = texts[size_t(slot)];
        // An empty slot is a value the tool does not know (never read, never loaded), not an
        // empty one: the file keeps what it holds there. A text that cannot be kept on one line
        // is skipped; the other keys are still written.
        if (!text.isEmpty())
            document.SetValue(FileTexts::Section, key, text);
    }
}

bool LoadParamFile(SharedState& state, UserPrompts& prompts, const std::function<void()>& runOpen) {
    if (!HasUsablePath(state)) {
        runOpen();
        if (!HasUsablePath(state)) {
            prompts.Warning(FileTexts::OpenedFileMissing);
            return false;
        }
    }
    const IniReadResult read = ReadIniFile(state.CurrentFile);
    if (!read.ok) {
        prompts.Warning(
            FileTexts::ReadFailed.arg(QDir::toNativeSeparators(state.CurrentFile), read.error));
        return false;
    }
    LoadStoreFromDocument(read.document, state.Params);
    return true;
}

bool SaveParamFile(SharedState& state, UserPrompts& prompts,
                   const std::function<void()>& runSaveAs) {
    if (!state.FileEnabled)
        return false;
    if (!HasUsablePath(state)) {
        runSaveAs();
        if (!HasUsablePath(state)) {
            prompts.Warning(FileTexts::SavedFileMissing);
            return false;
        }
    }
    const QString error = UpdateIniFile(state.CurrentFile, [&](IniDocument& document) {
        SaveStoreToDocument(ParamTexts(state.Params), document);
    });
    if (error.isEmpty())
        return true;
    prompts.Warning(FileTexts::SaveFailed.arg(QDir::toNativeSeparators(state.CurrentFile), error));
    return false;
}

} // namespace mv47
