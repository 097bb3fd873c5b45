#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>

namespace mv47 {

// Time on the line of a serial settings text ("9600,E,8,1").

// The baud rate; 0 when the text names none.
int BaudOf(const QString& settings);
// Start bit, data bits, parity bit and stop bits of one character: 10 for "N,8,1", 11 for
// "E,8,1" or "N,8,2", 12 for "E,8,2". A text without a format counts as "N,8,1".
int BitsPerCharacter(const QString& settings);
// How long `bytes` characters take on the line (zero without a baud rate).
std::chrono::microseconds WireTime(const QString& settings, qsizetype bytes);
// The quiet time after an answer of known length before it is taken: 3.5 character times, in
// whole milliseconds, at least one.
std::chrono::milliseconds AnswerGuardFor(const QString& settings);

} // namespace mv47
