#include "ctl/CtlReport.h"

#include "ctl/CtlCaptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace mv47::ctl {

int DisplayWidth(const QString& text) {
    int width = 0;
    for (const QChar c : text)
        width += (c.unicode() >= 0x1100 && c.unicode() != 0x20) ? 2 : 1;
    return width;
}

namespace {

QString Padded(const QString& text, int width) {
    return text + QString(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
}

} // namespace

QString DifferenceTable(const QList<Difference>& differences, const CtlTexts& texts) {
    const QStringList header = texts.differenceHeader.split(QLatin1Char('|'));
    int captionWidth = DisplayWidth(header.value(0));
    int moduleWidth = DisplayWidth(header.value(1));
    for (const Difference& difference : differences) {
        captionWidth = std::max(captionWidth, DisplayWidth(difference.caption));
        moduleWidth = std::max(moduleWidth, DisplayWidth(difference.module));
    }
    QString table = Padded(header.value(0), captionWidth) + QStringLiteral("  ") +
                    Padded(header.value(1), moduleWidth) + QStringLiteral("  ") + header.value(2) +
                    QLatin1Char('\n');
    for (const Difference& difference : differences) {
        table += Padded(difference.caption, captionWidth) + QStringLiteral("  ") +
                 Padded(difference.module, moduleWidth) + QStringLiteral("  ") + difference.file +
                 QLatin1Char('\n');
    }
    return table;
}

QByteArray ReadResultsJson(const QList<const PortOutcome*>& outcomes) {
    QJsonArray ports;
    for (const PortOutcome* outcome : outcomes) {
        QJsonObject port{{QStringLiteral("port"), outcome->label},
                         {QStringLiteral("connection"), outcome->connection},
                         {QStringLiteral("ok"), outcome->ok}};
        if (!outcome->ok)
            port.insert(QStringLiteral("error"), outcome->error);
        QJsonArray parameters;
        for (const ParamSpec* param : StartupReadParams()) {
            if (!outcome->ok)
                break;
            parameters.append(
                QJsonObject{{QStringLiteral("id"), param->id.toString()},
                            {QStringLiteral("slot"), param->slot},
                            {QStringLiteral("caption"), CaptionOf(*param)},
                            {QStringLiteral("value"), outcome->store[size_t(param->slot)]}});
        }
        port.insert(QStringLiteral("parameters"), parameters);
        ports.append(port);
    }
    return QJsonDocument(ports).toJson(QJsonDocument::Indented);
}

QString SummaryLine(const PortOutcome& outcome, const CtlTexts& texts) {
    const QString result = outcome.ok ? texts.summaryOk : texts.summaryFailed;
    QString line = QStringLiteral("%1  %2  %3s")
                       .arg(Padded(outcome.label, 8), result,
                            QString::number(outcome.milliseconds / 1000.0, 'f', 1));
    if (!outcome.ok && !outcome.error.isEmpty())
        line += QStringLiteral("  ") + outcome.error;
    return line;
}

} // namespace mv47::ctl
