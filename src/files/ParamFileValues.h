#pragma once

#include "core/SharedState.h"

#include <QString>
#include <QStringList>

namespace mv47 {

// The values of a parameter file that is to be written to a module, by slot (empty slots are
// not in the file).
struct ParamFileValues {
    enum class Problem {
        None,
        Unreadable, // missing, or cannot be read (`reason` says why)
        NoSection,  // no [MV47] section
    };
    Problem problem = Problem::None;
    QString reason;
    TextTable values;
};

ParamFileValues ReadParamFileValues(const QString& path);

// The tool's own checks over the values of a parameter file: one message per value that would
// not be written as it stands, in the words the windows use. Empty when every value passes.
QStringList CheckFileValues(const TextTable& file);

} // namespace mv47
