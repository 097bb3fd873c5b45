/*
 * Wraps each timer the tool creates, so every expiry is reported to the factory with its interval,
 * when it fired, how late it was against when it was armed, and how long its handler ran.
 */
#include "TimedTimers.h"

namespace mv47::bench {

namespace {

class TimedTimer : public Timer {
public:
    TimedTimer(TimedTimerFactory& factory, TimerFactory& inner, std::chrono::milliseconds interval,
               std::function<void()> handler)
        : factory_(factory), handler_(std::move(handler)),
          inner_(inner.CreateTimer(interval, [this] { Fire(); })) {}

    // An armed timer gets a new arming time here, so its due time is counted from the change.
    void SetInterval(std::chrono::milliseconds interval) override {
        if (inner_->IsArmed())
            armedAtNs_ = factory_.NowNs();
        inner_->SetInterval(interval);
    }
    std::chrono::milliseconds Interval() const override { return inner_->Interval(); }
    void Arm() override {
        armedAtNs_ = factory_.NowNs();
        inner_->Arm();
    }
    void Disarm() override { inner_->Disarm(); }
    bool IsArmed() const override { return inner_->IsArmed(); }

private:
    void Fire() {
        const qint64 startNs = factory_.NowNs();
        const auto interval = inner_->Interval();
        // Due is the arming time plus the interval: armed at 100 ms with a 20 ms interval and
        // fired at 123 ms, the timer was 3 ms late.
        const qint64 dueNs =
            armedAtNs_ + std::chrono::duration_cast<std::chrono::nanoseconds>(interval).count();
        // A copy, as the tool's timers do: the handler may replace itself or end this timer.
        const std::function<void()> handler = handler_;
        // The factory reference is copied to a local as well, since this object may be gone once
        // the handler returns.
        TimedTimerFactory& factory = factory_;
        if (handler)
            handler();
        factory.Note({interval, startNs, startNs - dueNs, factory.NowNs() - startNs});
    }

    TimedTimerFactory& factory_;
    std::function<void()> handler_;
    std::unique_ptr<Timer> inner_;
    qint64 armedAtNs_ = 0;
};

} // namespace

std::unique_ptr<Timer> TimedTimerFactory::CreateTimer(std::chrono::milliseconds interval,
                                                      std::function<void()> handler) {
    return std::make_unique<TimedTimer>(*this, inner_, interval, std::move(handler));
}

} // namespace mv47::bench
