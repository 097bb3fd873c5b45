#pragma once

#include "journal/JournalRecords.h"
#include "journal/JournalTrouble.h"

#include <QString>
#include <QStringList>

namespace mv47 {

// How the journal's contents read, in the chosen language.
struct JournalWording {
    QStringList columns; // the CSV header, one per column of JournalCsv
    QString runKinds[7]; // by RunKind
    QString runOutcomes[4];
    QString rowOutcomes[4];
    QString troubleKinds[6]; // by JournalTrouble::Kind
    QString trouble;         // %1 the file, %2 why
    QString troubleDetail;   // %1 the database's own words

    QString Of(RunKind kind) const { return runKinds[int(kind)]; }
    QString Of(RunOutcome outcome) const { return runOutcomes[int(outcome)]; }
    QString Of(RowOutcome outcome) const { return rowOutcomes[int(outcome)]; }
    // The one message a program gives when the journal cannot be written.
    QString Message(const JournalTrouble& trouble) const;
};

// The wording in the language of the installed catalogues.
JournalWording ShownJournalWording();

} // namespace mv47
