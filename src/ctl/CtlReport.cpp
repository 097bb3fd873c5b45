/*
 * Formats the results of a ctl run for the terminal and as JSON. DisplayWidth counts terminal
 * columns, and Padded uses it to fill a text with spaces, so DifferenceTable can align columns
 * that mix Chinese and Latin captions. ResultsJson turns each port's outcome into one object whose
 * extra member depends on the command, and SummaryLine gives the one-line verdict printed for each
 * port.
 */
#include "ctl/CtlReport.h"

#include "ctl/CtlCaptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace mv47::ctl {

// Counts each UTF-16 code unit at or above U+1100 as two columns and every other unit as one:
// "波特率" gives 6 and "9600" gives 4.
int DisplayWidth(const QString& text) {
    int width = 0;
    for (const QChar c : text)
        width += (c.unicode() >= 0x1100 && c.unicode() != 0x20) ? 2 : 1;
    return width;
}

namespace {

// Only ever adds spaces: a text already as wide as `width`, or wider, comes back unchanged because
// std::max clamps the count at zero.
QString Padded(const QString& text, int width) {
    return text + QString(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
}

} // namespace

QString DifferenceTable(const QList<Difference>& differences, const CtlTexts& texts,
                        bool withWritten) {
    // The header text holds the four column titles separated by '|'; value() yields an empty title
    // for any missing one rather than failing.
    const QStringList header = texts.differenceHeader.Shown().split(QLatin1Char('|'));
    int captionWidth = DisplayWidth(header.value(0));
    int moduleWidth = DisplayWidth(header.value(1));
    int fileWidth = DisplayWidth(header.value(2));
    // Each column is as wide as its widest entry, header included: a caption column holding "参数"
    // (4) and "波特率" (6) gets width 6.
    for (const Difference& difference : differences) {
        captionWidth = std::max(captionWidth, DisplayWidth(difference.caption));
        moduleWidth = std::max(moduleWidth, DisplayWidth(difference.module));
        fileWidth = std::max(fileWidth, DisplayWidth(difference.file));
    }
    auto row = [&](const QString& caption, const QString& module, const QString& file,
                   const QString& written) {
        QString line = Padded(caption, captionWidth) + QStringLiteral("  ") +
                       Padded(module, moduleWidth) + QStringLiteral("  ");
        // The last column is never padded, so lines carry no trailing spaces; without withWritten
        // the file column is last and the fourth header title is dropped.
        line += withWritten ? Padded(file, fileWidth) + QStringLiteral("  ") + written : file;
        return line + QLatin1Char('\n');
    };
    QString table = row(header.value(0), header.value(1), header.value(2), header.value(3));
    for (const Difference& difference : differences) {
        table += row(difference.caption, difference.module, difference.file,
                     difference.written ? texts.rowWritten : texts.rowNotWritten);
    }
    return table;
}

namespace {

// Gives one object per parameter in StartupReadParams order, with its value taken from the store
// at the parameter's slot.
QJsonArray ParametersJson(const TextTable& store) {
    QJsonArray parameters;
    for (const ParamSpec* param : StartupReadParams()) {
        const QString& value = store[size_t(param->slot)];
        parameters.append(QJsonObject{{QStringLiteral("id"), param->id.toString()},
                                      {QStringLiteral("slot"), param->slot},
                                      {QStringLiteral("name"), CaptionOf(*param)},
                                      {QStringLiteral("value"), value},
                                      {QStringLiteral("display"), DisplayTextOf(*param, value)}});
    }
    return parameters;
}

QJsonArray DifferencesJson(const QList<Difference>& differences) {
    QJsonArray rows;
    for (const Difference& difference : differences) {
        rows.append(QJsonObject{{QStringLiteral("slot"), difference.slot},
                                {QStringLiteral("name"), difference.caption},
                                {QStringLiteral("module"), difference.module},
                                {QStringLiteral("file"), difference.file},
                                {QStringLiteral("written"), difference.written}});
    }
    return rows;
}

} // namespace

// Milliseconds become fractional seconds, so 2350 gives 2.35. A failed read still gets an empty
// parameters array, while a write lists its differences even when it failed, with those confirmed
// before the failure marked written.
QByteArray ResultsJson(const QList<const PortOutcome*>& outcomes, const CtlOptions& options) {
    QJsonArray ports;
    for (const PortOutcome* outcome : outcomes) {
        QJsonObject port{{QStringLiteral("port"), outcome->label},
                         {QStringLiteral("connection"), outcome->connection},
                         {QStringLiteral("ok"), outcome->ok},
                         {QStringLiteral("seconds"), outcome->milliseconds / 1000.0}};
        if (!outcome->ok)
            port.insert(QStringLiteral("error"), outcome->error);
        switch (options.command) {
        case Command::Read:
            port.insert(QStringLiteral("parameters"),
                        outcome->ok ? ParametersJson(outcome->store) : QJsonArray());
            break;
        case Command::Write:
            port.insert(QStringLiteral("dryRun"), options.dryRun);
            port.insert(QStringLiteral("differences"), DifferencesJson(outcome->differences));
            break;
        default:
            port.insert(QStringLiteral("results"), QJsonArray::fromStringList(outcome->lines));
            break;
        }
        ports.append(port);
    }
    return QJsonDocument(ports).toJson(QJsonDocument::Indented);
}

// The label is padded to eight columns and the time is shown with one decimal. A multi-line error
// is folded onto the same line by turning newlines into spaces, and this is done on a copy so the
// outcome keeps its text.
QString SummaryLine(const PortOutcome& outcome, const CtlTexts& texts) {
    const QString result = outcome.ok ? texts.summaryOk : texts.summaryFailed;
    QString line = QStringLiteral("%1  %2  %3s")
                       .arg(Padded(outcome.label, 8), result,
                            QString::number(outcome.milliseconds / 1000.0, 'f', 1));
    if (!outcome.ok && !outcome.error.isEmpty())
        line += QStringLiteral("  ") + QString(outcome.error).replace(QLatin1Char('\n'), u' ');
    return line;
}

} // namespace mv47::ctl
