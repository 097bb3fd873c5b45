#pragma once

#include "journal/JournalConnection.h"
#include "journal/JournalRecords.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

namespace mv47 {

// Which runs to show. Every condition left empty lets every run through.
struct JournalFilter {
    QDate since;    // runs started on this day or later (local time)
    QDate until;    // runs started on this day or earlier
    QString module; // the module's identity address or its version, exactly
    QString port;   // "COM3"
    // Rows with this outcome, and the runs that have them; a run without rows passes when it
    // ended that way (a failed reset: Failed; Confirmed takes a run that ended done).
    std::optional<RowOutcome> outcome;
    int newestRuns = 0; // at most this many runs, the newest; 0: all
};

// What a read found: the runs, newest first, each with its rows in the order they happened.
struct JournalReading {
    QList<JournalRun> runs;
    bool cut = false; // more runs matched than newestRuns
    std::optional<JournalTrouble> trouble;
};

// Reads a journal file as it is at the moment of each read. A file that does not exist yet is an
// empty journal; reading never makes one.
class JournalReader {
public:
    explicit JournalReader(QString path);
    ~JournalReader();

    JournalReading Read(const JournalFilter& filter);
    // The modules (identity addresses, and versions of modules without one) and the ports the
    // journal knows, for choosing a filter.
    QStringList Modules();
    QStringList Ports();

private:
    // False when the file has no journal yet or cannot be read (trouble_ says why).
    bool Open();
    QStringList Distinct(const QString& statement);

    QString path_;
    std::unique_ptr<JournalConnection> connection_;
    std::optional<JournalTrouble> trouble_;
};

} // namespace mv47
