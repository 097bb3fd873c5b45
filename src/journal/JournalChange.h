#pragma once

#include "journal/RunRecorder.h"

#include <variant>

namespace mv47 {

// The changes a recorder passes on to the file, in the order they happened.
struct RunBegun {
    RunHandle run;
    RunInfo info;
};
struct ModuleNoted {
    RunHandle run;
    QString version;
    QString identity;
};
struct RowRecorded {
    RunHandle run;
    JournalRow row;
};
struct RunEnded {
    RunHandle run;
    RunEnd end;
};
using JournalChange = std::variant<RunBegun, ModuleNoted, RowRecorded, RunEnded>;

} // namespace mv47
