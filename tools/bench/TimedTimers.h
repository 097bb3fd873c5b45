#pragma once

#include "platform/QtTimer.h"

#include <QElapsedTimer>
#include <chrono>
#include <vector>

namespace mv47::bench {

// Qt timers that note, for every expiry, how late it came and how long its handler ran, so the
// time the tool adds can be split into the event loop's lateness and the tool's own work.
class TimedTimerFactory : public TimerFactory {
public:
    struct Expiry {
        std::chrono::milliseconds interval;
        qint64 atNs;      // the handler's start
        qint64 lateNs;    // from arming + interval to the handler's start
        qint64 handlerNs; // the handler's own run
    };

    TimedTimerFactory() { clock_.start(); }
    std::unique_ptr<Timer> CreateTimer(std::chrono::milliseconds interval,
                                       std::function<void()> handler) override;

    const std::vector<Expiry>& Expiries() const { return expiries_; }
    void ClearExpiries() { expiries_.clear(); }
    qint64 NowNs() const { return clock_.nsecsElapsed(); }
    void Note(const Expiry& expiry) { expiries_.push_back(expiry); }

private:
    QtTimerFactory inner_;
    QElapsedTimer clock_;
    std::vector<Expiry> expiries_;
};

} // namespace mv47::bench
