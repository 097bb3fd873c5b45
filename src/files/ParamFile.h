#pragma once

#include "core/SharedState.h"
#include "files/IniDocument.h"
#include "platform/UserPrompts.h"

#include <functional>

namespace mv47 {

// A parameter file keeps store slots 0..49 under the keys "0".."49" of its section; slot 50 is not
// kept.
inline constexpr int FileSlotCount = 50;

// False while CurrentFile is too short to name a file: no file command has chosen one yet.
bool HasUsablePath(const SharedState& state);

// Takes every key with a non-empty value into its slot; the other slots keep their texts.
void LoadStoreFromDocument(const IniDocument& document, ParameterModel& params);

// Key i := the display text of slot i for every slot with a text; the key of an empty slot is
// removed.
void SaveStoreToDocument(const TextTable& texts, IniDocument& document);

// LoadParamFile: loads the current file into the store. Without a current file it first runs
// `runOpen` (the Open command); if there is still none it tells the user and loads nothing.
// A file that exists but cannot be read is reported with the file and the reason and changes
// nothing. Returns true when the file was read (a file that does not exist reads as empty).
bool LoadParamFile(SharedState& state, UserPrompts& prompts, const std::function<void()>& runOpen);

// SaveParamFile: saves the store into the current file as one whole new file. Does nothing until a
// file command has chosen a file. Without a current file it first runs `runSaveAs` (the Save As
// command); if there is still none it tells the user. A failed write is reported with the file
// and the reason, and leaves the old file as it was. Returns true when the file was written.
bool SaveParamFile(SharedState& state, UserPrompts& prompts,
                   const std::function<void()>& runSaveAs);

} // namespace mv47
