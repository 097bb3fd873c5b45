#pragma once

#include "journal/JournalRecords.h"

#include <QtGlobal>

namespace mv47 {

// A run as its recorder knows it; 0 is no run.
using RunHandle = quint64;

// What listens to the jobs tells the journal: a run begins, learns its module, changes
// parameters one by one and ends.
class RunRecorder {
public:
    virtual ~RunRecorder() = default;
    virtual RunHandle BeginRun(const RunInfo& info) = 0;
    // The module's version and identity address as read during the run (empty: not known).
    virtual void NoteModule(RunHandle run, const QString& version, const QString& identity) = 0;
    virtual void Record(RunHandle run, const JournalRow& row) = 0;
    virtual void EndRun(RunHandle run, const RunEnd& end) = 0;
};

} // namespace mv47
