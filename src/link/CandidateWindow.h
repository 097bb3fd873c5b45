#pragma once

#include "link/LinkPace.h"

#include <QString>
#include <chrono>

namespace mv47 {

// How long auto-detection gives one candidate (port and line settings) to answer the probe
// before it tries the next, and how long it waits before the first. Every search takes its
// timing from here.
namespace CandidateWindow {

inline constexpr std::chrono::milliseconds Standard{1000}; // the connect dialog's Timer1
// The fast pace gives a candidate this long, which holds the probe's answer time and a margin
// at every rate but the slowest.
inline constexpr std::chrono::milliseconds Quick{250};
// What a candidate is given beyond the probe's answer time at the fast pace: the module's
// turn-around, opening the port and the system's own delays.
inline constexpr std::chrono::milliseconds QuickMargin{100};

// Standard: a second. Fast: Quick, or the probe's answer time (the probe and the version's
// answer on the wire at the candidate's rate, and the answer's guard) plus QuickMargin where
// that needs longer (1200 baud; 2400 baud with a parity or a second stop bit).
std::chrono::milliseconds For(const QString& settings, LinkPace pace);

} // namespace CandidateWindow

} // namespace mv47
