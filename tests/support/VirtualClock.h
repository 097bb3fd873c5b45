#pragma once

#include "platform/Timer.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace mv47::test {

// Timers on simulated time. Nothing fires until a test calls Advance(); expiries and scheduled
// calls then happen in due order (ties in the order they were armed), so chains of timers play
// out exactly and a "four tries one second apart" test takes microseconds.
// The clock must outlive the timers it made.
class VirtualClock : public TimerFactory {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::unique_ptr<Timer> CreateTimer(std::chrono::milliseconds interval,
                                       std::function<void()> handler) override;

    qint64 Now() const { return now_; }
    // Runs everything due up to Now() + milliseconds, then sets Now() there.
    void Advance(qint64 milliseconds);
    // Runs a callback once, `milliseconds` from now (for simulated peers and byte arrivals).
    void CallAfter(qint64 milliseconds, std::function<void()> callback);

private:
    friend class VirtualTimer;
    using Key = std::pair<qint64, quint64>; // due time, arming sequence
    struct Entry {
        class VirtualTimer* timer = nullptr; // null for a plain callback
        std::function<void()> callback;
    };
    Key Schedule(Entry entry, qint64 due);
    void Cancel(const Key& key);

    qint64 now_ = 0;
    quint64 sequence_ = 0;
    std::map<Key, Entry> queue_;
};

} // namespace mv47::test
