#pragma once

#include <QString>
#include <functional>

namespace mv47::bench {

// The fast pace against a module that keeps a serial line's time (mv47-sim --wire): the start-up
// read at 9600 and 115200 baud against the same read at the standard pace (goals: at most 0.45
// and 0.3) and against its own floor (goal: at most 1.05), and the search of a module at the end
// of a port's list against the same search at the standard pace (goal: at most 0.3).
void FastPace(const QString& portFolder, const std::function<void(const QString&)>& print);

} // namespace mv47::bench
