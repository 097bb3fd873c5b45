/*
 * Implements the simulated timers: each armed VirtualTimer holds one queue key, and the clock
 * keeps a map ordered by due time and then by arming sequence. Advance repeatedly takes the
 * earliest entry due by its target, moves Now() to that entry's due time and runs it, either
 * firing the timer or calling the plain callback. A timer fires once per arming, and a handler
 * re-arms it to repeat.
 */
#include "support/VirtualClock.h"

#include <optional>

namespace mv47::test {

class VirtualTimer : public Timer {
public:
    VirtualTimer(VirtualClock& clock, std::chrono::milliseconds interval,
                 std::function<void()> handler)
        : clock_(clock), interval_(interval), handler_(std::move(handler)) {}
    // Disarming on destruction removes the queue entry, so the clock never fires a destroyed
    // timer.
    ~VirtualTimer() override { Disarm(); }

    void SetInterval(std::chrono::milliseconds interval) override {
        interval_ = interval;
        // An armed timer restarts with the new interval, counted from Now().
        if (IsArmed())
            Arm();
    }
    std::chrono::milliseconds Interval() const override { return interval_; }
    void Arm() override {
        // Disarming first keeps at most one queue entry per timer.
        Disarm();
        if (interval_ <= 0ms)
            return; // an interval of 0 never fires
        key_ = clock_.Schedule({this, {}}, clock_.Now() + interval_.count());
    }
    void Disarm() override {
        if (key_) {
            clock_.Cancel(*key_);
            key_.reset();
        }
    }
    bool IsArmed() const override { return key_.has_value(); }

    void Fire() {
        // The key is cleared before the handler runs, so a handler that calls Arm starts a fresh
        // entry instead of cancelling a spent key.
        key_.reset();
        // Run a copy: the handler may replace itself or destroy this timer.
        const std::function<void()> handler = handler_;
        if (handler)
            handler();
    }

private:
    VirtualClock& clock_;
    std::chrono::milliseconds interval_;
    std::function<void()> handler_;
    std::optional<VirtualClock::Key> key_;
};

std::unique_ptr<Timer> VirtualClock::CreateTimer(std::chrono::milliseconds interval,
                                                 std::function<void()> handler) {
    return std::make_unique<VirtualTimer>(*this, interval, std::move(handler));
}

VirtualClock::Key VirtualClock::Schedule(Entry entry, qint64 due) {
    // The sequence number breaks ties, so entries due at the same time run in the order they were
    // scheduled.
    const Key key{due, sequence_++};
    queue_.emplace(key, std::move(entry));
    return key;
}

void VirtualClock::Cancel(const Key& key) {
    queue_.erase(key);
}

void VirtualClock::CallAfter(qint64 milliseconds, std::function<void()> callback) {
    // Negative delays become 0, so the callback runs on the next Advance, even Advance(0).
    Schedule({nullptr, std::move(callback)}, now_ + qMax<qint64>(0, milliseconds));
}

void VirtualClock::Advance(qint64 milliseconds) {
    const qint64 target = now_ + milliseconds;
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        // The entry is extracted before it runs, so the callback may schedule or cancel entries,
        // and anything it schedules due by target runs in this same call. For example, from Now 0,
        // a handler that re-arms a 1000 ms timer fires at 1000, 2000 and 3000 on Advance(3500),
        // which ends with Now at 3500.
        auto node = queue_.extract(queue_.begin());
        now_ = node.key().first;
        Entry& entry = node.mapped();
        if (entry.timer)
            entry.timer->Fire();
        else if (entry.callback)
            entry.callback();
    }
    now_ = target;
}

} // namespace mv47::test
