#pragma once

#include "core/SharedState.h"

#include <QStringList>

namespace mv47::ctl {

// The tool's own checks over the values of a parameter file (by slot; empty slots are not in
// the file): one message per value that would not be written as it stands, in the words the
// windows use. Empty when every value passes.
QStringList CheckFileValues(const TextTable& file);

} // namespace mv47::ctl
