#pragma once

#include "ctl/PortRun.h"

#include <QList>
#include <QString>

namespace mv47::ctl {

// The differences as an aligned table with a header row: caption, module, file.
QString DifferenceTable(const QList<Difference>& differences, const CtlTexts& texts);

// The parameters read, as JSON: one object per port with its connection and its parameters
// (identifier, slot, caption, value) in start-up read order.
QByteArray ReadResultsJson(const QList<const PortOutcome*>& outcomes);

// The closing line of one port: port, result, time in seconds.
QString SummaryLine(const PortOutcome& outcome, const CtlTexts& texts);

// Display width of a text on a terminal: Chinese characters take two columns.
int DisplayWidth(const QString& text);

} // namespace mv47::ctl
