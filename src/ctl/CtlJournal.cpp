/*
 * Answers `mv47ctl journal`. It turns the options into a journal filter, reads the journal file
 * and renders the matching runs as JSON, CSV or a text listing. A file that cannot be read gives
 * no output, only a note with the path, the kind of trouble and any detail, and ok set to false.
 * An empty result still yields its (empty) output plus a note saying nothing matched.
 */
#include "ctl/CtlJournal.h"

#include "journal/JournalExport.h"
#include "journal/JournalLocation.h"
#include "journal/JournalQuery.h"
#include "journal/JournalTexts.h"
#include "journal/RecordedReasons.h"
#include "protocol/ParamTable.h"

#include <QDir>

namespace mv47::ctl {

namespace {

QString ValueText(const QString& value) {
    // An empty field is shown as a dash, so a missing value still takes a visible place in the
    // line.
    return value.isEmpty() ? QStringLiteral("-") : value;
}

QString OutcomeText(const QString& outcome, const QString& reason) {
    // The recorded reason is put into the shown wording and appended after the outcome; no reason
    // leaves the outcome alone.
    return reason.isEmpty() ? outcome
                            : outcome + QStringLiteral(": ") + RecordedReasons::Shown(reason);
}

QString ModuleText(const RunInfo& info) {
    // Identity and version joined by a blank and trimmed, so one missing leaves no stray blank and
    // both missing give an empty text that ValueText turns into a dash.
    return QStringList{info.moduleIdentity, info.moduleVersion}.join(u' ').trimmed();
}

// One line per run and one indented line per parameter below it.
QString Listing(const QList<JournalRun>& runs, const JournalWording& wording) {
    QString text;
    for (const JournalRun& run : runs) {
        QString kind = wording.Of(run.info.kind);
        // A run's detail is appended to its kind in brackets, for example "write (fast)".
        if (!run.info.detail.isEmpty())
            kind += QStringLiteral(" (%1)").arg(run.info.detail);
        QStringList fields{QStringLiteral("#%1").arg(run.id),
                           LocalTimeText(run.info.started),
                           ValueText(run.info.port),
                           kind,
                           OutcomeText(wording.Of(run.end.outcome), run.end.reason),
                           ValueText(ModuleText(run.info)),
                           run.program + QLatin1Char('/') + run.user};
        // The parameter file is the last field and only appears when the run recorded one.
        if (!run.info.parameterFile.isEmpty())
            fields << run.info.parameterFile;
        text += fields.join(QStringLiteral("  ")) + QLatin1Char('\n');
        for (const JournalRow& row : run.rows) {
            text += QStringLiteral("    %1  %2 %3  %4 -> %5  %6\n")
                        .arg(LocalTimeText(row.time), row.paramId, ShownRecordedName(row.paramName),
                             ValueText(row.before), ValueText(row.after),
                             OutcomeText(wording.Of(row.outcome), row.reason));
        }
    }
    return text;
}

} // namespace

JournalListing ListJournal(const CtlOptions& options) {
    const CtlTexts& texts = Texts();
    const JournalWording wording = ShownJournalWording();
    JournalFilter filter;
    filter.since = options.since;
    filter.until = options.until;
    filter.module = options.module;
    // The parser allows at most one port for this command; with none, value(0) gives an empty
    // port.
    filter.port = options.ports.value(0);

    JournalReader reader(JournalFilePath());
    const JournalReading reading = reader.Read(filter);
    JournalListing listing;
    if (reading.trouble) {
        const JournalTrouble& trouble = *reading.trouble;
        listing.note = texts.journalUnreadable.arg(QDir::toNativeSeparators(trouble.path),
                                                   wording.troubleKinds[int(trouble.kind)]);
        if (!trouble.detail.isEmpty())
            listing.note += QLatin1Char('\n') + wording.troubleDetail.arg(trouble.detail);
        listing.ok = false;
        return listing;
    }
    // JSON is checked first; the parser already refuses --csv together with --json.
    if (options.json)
        listing.out = JournalJson(reading.runs);
    else if (options.csv)
        listing.out = JournalCsv(reading.runs, wording);
    else
        listing.out = Listing(reading.runs, wording).toUtf8();
    if (reading.runs.isEmpty())
        listing.note = texts.journalEmpty;
    return listing;
}

} // namespace mv47::ctl
