#pragma once

#include "ctl/PortRun.h"

#include <QList>
#include <QString>

namespace mv47::ctl {

// The differences as an aligned table with a header row: caption, module, file and, after a
// write was tried, whether each was written.
QString DifferenceTable(const QList<Difference>& differences, const CtlTexts& texts,
                        bool withWritten);

// Every port's outcome as one JSON document: an array with one object per port (port,
// connection, ok, error when it failed, seconds) and what its command gave: the parameters read
// (identifier, slot, name, store value and display form) in start-up read order, the differences
// of a write (with whether each was written), or the result lines.
QByteArray ResultsJson(const QList<const PortOutcome*>& outcomes, const CtlOptions& options);

// The closing line of one port: port, result, time in seconds.
QString SummaryLine(const PortOutcome& outcome, const CtlTexts& texts);

// Display width of a text on a terminal: Chinese characters take two columns.
int DisplayWidth(const QString& text);

} // namespace mv47::ctl
