/*
 * Reads a parameter file into a table of slot texts, and checks those texts against every settable
 * parameter before they are sent to a module.
 */
#include "files/ParamFileValues.h"

#include "files/FileTexts.h"
#include "files/IniFile.h"
#include "files/ParamFile.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCheck.h"

#include <QFileInfo>

namespace mv47 {

ParamFileValues ReadParamFileValues(const QString& path) {
    ParamFileValues file;
    const IniReadResult read = ReadIniFile(path);
    // ReadIniFile reports a missing file as ok and empty, so existence is tested here to report it
    // as Unreadable with OpenedFileMissing.
    if (!read.ok || !QFileInfo::exists(path)) {
        file.problem = ParamFileValues::Problem::Unreadable;
        file.reason = read.ok ? FileTexts::OpenedFileMissing : read.error;
        return file;
    }
    // A missing section and a section without key lines both read as empty here.
    if (read.document.Values(FileTexts::Section).isEmpty()) {
        file.problem = ParamFileValues::Problem::NoSection;
        return file;
    }
    ParameterModel params;
    LoadStoreFromDocument(read.document, params);
    file.values = ParamTexts(params);
    return file;
}

QStringList CheckFileValues(const TextTable& file) {
    QStringList problems;
    for (const ParamSpec* param : SettableParams()) {
        const QString& text = file[param->slot];
        if (text.isEmpty())
            continue; // not in the file: the module keeps its value
        if (const auto problem = ValueProblem(*param, text, ParamNameOf(param->id.toString())))
            problems << *problem;
    }
    return problems;
}

} // namespace mv47
