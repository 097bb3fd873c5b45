#pragma once

#include "model/LineSetting.h"

#include <QByteArray>
#include <chrono>
#include <optional>

namespace mv47::sim {

// The time one character takes on a line: start bit, data bits, parity bit and stop bits at
// its baud rate.
std::chrono::nanoseconds CharacterTime(const LineSetting& line);

// Sends bytes at a serial line's pace over a line that has none (a pseudo-terminal): each byte
// is let out when its last bit would have left, one character time after the one before.
class WirePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `bytes` start on the line at `start`, or once the bytes before them have left.
    void Queue(Clock::time_point start, const QByteArray& bytes, Clock::duration characterTime);
    // The bytes that have left the line by `now`, in order.
    QByteArray TakeSent(Clock::time_point now);
    // When the next byte will have left; nullopt when nothing waits.
    std::optional<Clock::time_point> NextDue() const;
    void Clear() { pending_.clear(); }

private:
    QByteArray pending_;
    Clock::duration characterTime_{};
    Clock::time_point nextDone_{}; // when pending_[0] has left
    Clock::time_point lineFree_{}; // when the last byte let out had left
};

} // namespace mv47::sim
