/*
 * Reads and writes single keys of the current parameter file through the ini helpers.
 */
#include "files/FileIni.h"

#include "files/IniFile.h"

namespace mv47 {

IniKeyText ReadKey(const IniDocument& document, const QString& section, const QString& key) {
    const QString text = document.Value(section, key).value_or(QString());
    // An empty value counts as not found, the same as a missing key.
    return {!text.isEmpty(), text};
}

IniKeyText ReadIniKey(const SharedState& state, const QString& section, const QString& key) {
    return ReadKey(ReadIniFile(state.CurrentFile).document, section, key);
}

bool WriteIniKey(const SharedState& state, const QString& section, const QString& key,
                 const QString& text) {
    if (!state.FileEnabled)
        return false;
    bool written = false;
    const QString error = UpdateIniFile(state.CurrentFile, [&](IniDocument& document) {
        written = document.SetValue(section, key, text);
    });
    // True only when the document took the value and UpdateIniFile reported no error.
    return written && error.isEmpty();
}

} // namespace mv47
