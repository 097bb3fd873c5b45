/*
 * Paces bytes at a serial line's character time. CharacterTime derives the time from the frame
 * bits and the baud rate, Queue appends bytes and TakeSent hands back those whose end time has
 * passed. NextDue gives the server its next wake-up.
 */
#include "pty/WirePacer.h"

#include <algorithm>

namespace mv47::sim {

std::chrono::nanoseconds CharacterTime(const LineSetting& line) {
    const int parityBits = line.parity == Parity::None || line.parity == Parity::NotCarried ? 0 : 1;
    // For 8 data bits, no parity and 1 stop bit: 10 bits, and at 9600 baud 10e9/9600 gives 1041666
    // ns; max keeps a zero baud from dividing by zero.
    const qint64 bits = 1 + line.dataBits + parityBits + line.stopBits;
    return std::chrono::nanoseconds(bits * 1'000'000'000 / std::max(1, line.baud));
}

void WirePacer::Queue(Clock::time_point start, const QByteArray& bytes,
                      Clock::duration characterTime) {
    if (bytes.isEmpty())
        return;
    // Timing restarts only on an idle pacer, and never before the previous byte left; later queues
    // just follow on.
    if (pending_.isEmpty()) {
        characterTime_ = characterTime;
        nextDone_ = std::max(start, lineFree_) + characterTime_;
    }
    pending_.append(bytes);
}

QByteArray WirePacer::TakeSent(Clock::time_point now) {
    qsizetype count = 0;
    // A byte is released once its last bit would have left the line.
    while (count < pending_.size() && nextDone_ <= now) {
        lineFree_ = nextDone_;
        nextDone_ += characterTime_;
        ++count;
    }
    const QByteArray sent = pending_.first(count);
    pending_.remove(0, count);
    return sent;
}

std::optional<WirePacer::Clock::time_point> WirePacer::NextDue() const {
    if (pending_.isEmpty())
        return std::nullopt;
    return nextDone_;
}

} // namespace mv47::sim
