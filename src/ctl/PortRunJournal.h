#pragma once

#include "ctl/PortRun.h"
#include "journal/Journal.h"
#include "journal/RunRecorder.h"

#include <QDateTime>
#include <QObject>
#include <memory>

namespace mv47::ctl {

// Listens to one port's run and, when it is over, tells the journal what it changed on the
// module: a write (one row per parameter that differed, the module's value before and the
// file's after, confirmed when the module answered the write) or a factory reset. A dry run, a
// read, a send and a run that found no module changed nothing and leave no trace.
class PortRunJournal : public QObject {
    Q_OBJECT
public:
    // Made before the run starts, so the journal has its start time.
    PortRunJournal(const PortRun& run, const CtlOptions& options, RunRecorder& recorder,
                   QObject* parent = nullptr);

private:
    void Record();

    const PortRun& run_;
    const CtlOptions& options_;
    RunRecorder& recorder_;
    QDateTime started_;
};

// Whether runs of these options change a module and are to be recorded.
bool ChangesModules(const CtlOptions& options);

// The journal the runs of these options record in (MV47_JOURNAL or the user's own); none when
// they change nothing or --no-journal was given.
std::unique_ptr<Journal> OpenJournalFor(const CtlOptions& options);

// Writes what waits; the one message for standard error when the journal cannot be written
// (the runs are not affected), else empty.
QString FlushJournal(Journal& journal);

} // namespace mv47::ctl
