#pragma once

#include "journal/JournalRecords.h"
#include "journal/JournalTexts.h"

#include <QByteArray>
#include <QList>

namespace mv47 {

// The runs as a table for spreadsheet programs: UTF-8 with a byte-order mark (so the Chinese
// texts open correctly), one line per row with its run's columns in front (a run without rows
// gets one line of its own), fields quoted where needed, lines ended by CR LF.
QByteArray JournalCsv(const QList<JournalRun>& runs, const JournalWording& wording);

// The runs as JSON for scripts: an array of runs, each with its rows; outcomes and kinds by their
// stored keys ("confirmed"), times as ISO 8601 local times with milliseconds and offset.
QByteArray JournalJson(const QList<JournalRun>& runs);

} // namespace mv47
