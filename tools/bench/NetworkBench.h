#pragma once

#include <QString>
#include <functional>

namespace mv47::bench {

// The start-up read of one module over RFC 2217 through ser2net on loopback, against the same
// read on the module's local pseudo-terminal (goal: at most 1.05): once with the server's default
// character delay and once with it off, each with the answer time per item and what the tool adds.
void ServedRead(const QString& portFolder, const std::function<void(const QString&)>& print);

// Auto-detection over four ports at once with the module on the last, against the search of
// that port alone (goal: at most 1.1).
void EveryPortAtOnce(const QString& portFolder, const std::function<void(const QString&)>& print);

} // namespace mv47::bench
