#pragma once

#include "core/SharedState.h"
#include "files/IniDocument.h"

#include <QString>

namespace mv47 {

struct IniKeyText {
    bool found = false; // the value read is not empty
    QString text;
};

// Reads one key of a document the way ReadIniKey does.
IniKeyText ReadKey(const IniDocument& document, const QString& section, const QString& key);

// Reads one key of the current parameter file. A missing file, section or key reads as empty.
IniKeyText ReadIniKey(const SharedState& state, const QString& section, const QString& key);

// Writes one key into the current parameter file, creating the file and the section when missing.
// Writes nothing and returns false while no file command has chosen the file.
bool WriteIniKey(const SharedState& state, const QString& section, const QString& key,
                 const QString& text);

} // namespace mv47
