#pragma once

#include "platform/Timer.h"

#include <chrono>

namespace mv47 {

// The sender and watchdog intervals of a list job: the sender sends the next item that long
// after the previous answer; the watchdog resends an item unanswered that long.
struct ItemJobTiming {
    std::chrono::milliseconds sender;
    std::chrono::milliseconds watchdog;
};

namespace JobTiming {
inline constexpr ItemJobTiming StartupRead{10ms, 1000ms}; // the main window's Timer3, Timer2
inline constexpr ItemJobTiming PageCycle{50ms, 1000ms};   // a page's Timer1/Timer3, Timer2/Timer4
inline constexpr ItemJobTiming WizardWrite{50ms, 500ms};  // Form7's Timer1, Timer2
inline constexpr ItemJobTiming SetAllWrite{10ms, 500ms};  // the main window's Timer6, Timer7
} // namespace JobTiming

} // namespace mv47
