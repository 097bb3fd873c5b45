#pragma once

#include "platform/Timer.h"

#include <QTimer>

namespace mv47 {

// A one-shot timer on a single-shot, precise QTimer.
class QtTimer : public Timer {
public:
    QtTimer(std::chrono::milliseconds interval, std::function<void()> handler);

    void SetInterval(std::chrono::milliseconds interval) override;
    std::chrono::milliseconds Interval() const override { return interval_; }
    void Arm() override;
    void Disarm() override { timer_.stop(); }
    bool IsArmed() const override { return timer_.isActive(); }

private:
    void Fire();

    QTimer timer_;
    std::chrono::milliseconds interval_;
    std::function<void()> handler_;
};

// The timers of the tool: real time, on the user-interface thread.
class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> CreateTimer(std::chrono::milliseconds interval,
                                       std::function<void()> handler) override;
};

} // namespace mv47
