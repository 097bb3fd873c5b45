/*
 * Turns runs read from the journal into CSV or JSON bytes. CSV writes the wording's header, then
 * one line per row with its run's fields repeated in front, quoting each field through CsvField.
 * JSON nests each run's rows under it and uses stored keys and ISO times in place of the wording.
 */
#include "journal/JournalExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace mv47 {

namespace {

// Quotes only when a comma, quote, CR or LF appears, and doubles the inner quotes: say "hi", ok
// becomes "say ""hi"", ok".
QString CsvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// Thirteen fields whose order must match the first thirteen of wording.columns; a run that has not
// ended gives empty ended text.
QStringList RunFields(const JournalRun& run, const JournalWording& wording) {
    return {QString::number(run.id),
            wording.Of(run.info.kind),
            run.info.detail,
            run.program,
            run.user,
            run.info.port,
            run.info.moduleVersion,
            run.info.moduleIdentity,
            run.info.parameterFile,
            LocalTimeText(run.info.started),
            LocalTimeText(run.end.ended),
            wording.Of(run.end.outcome),
            run.end.reason};
}

// The seven row fields that follow the run fields on the same line.
QStringList RowFields(const JournalRow& row, const JournalWording& wording) {
    return {LocalTimeText(row.time), row.paramId, row.paramName, row.before, row.after,
            wording.Of(row.outcome), row.reason};
}

// Converting to a fixed offset equal to its own keeps both the instant and the wall-clock time, so
// the ISO text carries that offset; an invalid time gives an empty string.
QString IsoTime(const QDateTime& time) {
    return time.isValid() ? time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs)
                          : QString();
}

} // namespace

QByteArray JournalCsv(const QList<JournalRun>& runs, const JournalWording& wording) {
    QString text = CsvLine(wording.columns);
    for (const JournalRun& run : runs) {
        const QStringList runFields = RunFields(run, wording);
        // A run without rows still gets a line, shorter than the header because the row columns
        // are left off.
        if (run.rows.isEmpty())
            text += CsvLine(runFields);
        for (const JournalRow& row : run.rows)
            text += CsvLine(runFields + RowFields(row, wording));
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray JournalJson(const QList<JournalRun>& runs) {
    QJsonArray array;
    for (const JournalRun& run : runs) {
        QJsonArray rows;
        for (const JournalRow& row : run.rows) {
            rows.append(QJsonObject{{QStringLiteral("time"), IsoTime(row.time)},
                                    {QStringLiteral("id"), row.paramId},
                                    {QStringLiteral("name"), row.paramName},
                                    {QStringLiteral("before"), row.before},
                                    {QStringLiteral("after"), row.after},
                                    {QStringLiteral("outcome"), KeyOf(row.outcome)},
                                    {QStringLiteral("reason"), row.reason}});
        }
        // The run id goes out as a JSON number, the module's version and identity as a nested
        // object, and an unended run's ended as an empty string.
        array.append(
            QJsonObject{{QStringLiteral("run"), run.id},
                        {QStringLiteral("kind"), KeyOf(run.info.kind)},
                        {QStringLiteral("detail"), run.info.detail},
                        {QStringLiteral("program"), run.program},
                        {QStringLiteral("user"), run.user},
                        {QStringLiteral("port"), run.info.port},
                        {QStringLiteral("module"),
                         QJsonObject{{QStringLiteral("version"), run.info.moduleVersion},
                                     {QStringLiteral("identity"), run.info.moduleIdentity}}},
                        {QStringLiteral("file"), run.info.parameterFile},
                        {QStringLiteral("started"), IsoTime(run.info.started)},
                        {QStringLiteral("ended"), IsoTime(run.end.ended)},
                        {QStringLiteral("outcome"), KeyOf(run.end.outcome)},
                        {QStringLiteral("reason"), run.end.reason},
                        {QStringLiteral("rows"), rows}});
    }
    // Indented so the file can also be read by eye.
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace mv47
