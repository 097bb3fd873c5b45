#pragma once

#include <QString>
#include <functional>

namespace mv47::bench {

// mv47ctl writing one parameter file to N = 1, 4 and 8 simulated modules at once; prints each
// time and its ratio to N = 1 (goal: at most 1.2 for 8).
void ParallelProvisioning(const QString& portFolder,
                          const std::function<void(const QString&)>& print);

} // namespace mv47::bench
