#pragma once

#include <QString>

namespace mv47 {

// The journal file of this user: the file MV47_JOURNAL names, else journal.sqlite in the
// tool's folder of the XDG data home (~/.local/share/mv47tool/journal.sqlite).
QString JournalFilePath();

// The name of the user running the program, as the journal records it.
QString CurrentUserName();

} // namespace mv47
