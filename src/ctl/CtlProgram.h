#pragma once

#include "ctl/CtlOptions.h"

#include <QStringList>
#include <cstdio>

namespace mv47::ctl {

// Exit statuses of mv47ctl.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitInterrupted = 130; // Ctrl+C, as shells report it

// Runs mv47ctl with these arguments (without the program name) in the running
// QCoreApplication's event loop: results go to `out`, progress and errors to `err`.
// `stdinAnswer` reads one line from the user (the reset question). Returns the exit status.
int RunCtl(const QStringList& arguments, FILE* out, FILE* err);

} // namespace mv47::ctl
