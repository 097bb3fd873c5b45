#pragma once

#include "ctl/CtlOptions.h"

#include <QByteArray>
#include <QString>

namespace mv47::ctl {

// What `mv47ctl journal` prints.
struct JournalListing {
    QByteArray out; // the runs: a listing, CSV or JSON
    QString note;   // for standard error: nothing matched, or why the file could not be read
    bool ok = true;
};

// The runs of the journal file (MV47_JOURNAL or the user's own) that pass the options' filter,
// newest first.
JournalListing ListJournal(const CtlOptions& options);

} // namespace mv47::ctl
