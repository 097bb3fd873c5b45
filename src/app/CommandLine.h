#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mv47 {

// Answers --help and --version on standard output before any window or display is needed.
// Returns the exit status when the program is done, nothing when the windows should start.
// Every other argument is left to Qt.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// The parameter file to open at start: the first argument after the program's name that is no
// option nor the value of --lang, once Qt has taken its own options out; empty when there is none.
QString FileToOpen(const QStringList& arguments);

} // namespace mv47
