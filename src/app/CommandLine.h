#pragma once

#include <optional>

namespace mv47 {

// Answers --help and --version on standard output before any window or display is needed.
// Returns the exit status when the program is done, nothing when the windows should start.
// Every other argument is left to Qt.
std::optional<int> AnswerCommandLine(int argc, char** argv);

} // namespace mv47
