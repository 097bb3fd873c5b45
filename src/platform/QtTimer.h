#pragma once

#include "platform/Timer.h"

#include <QTimer>

namespace mv47 {

// A one-shot timer on a single-shot, precise QTimer.
class QtTimer : public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> handler);

    void SetInterval(int milliseconds) override;
    int Interval() const override { return interval_; }
    void Arm() override;
    void Disarm() override { timer_.stop(); }
    bool IsArmed() const override { return timer_.isActive(); }
    void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

private:
    void Fire();

    QTimer timer_;
    int interval_;
    std::function<void()> handler_;
};

// The timers of the tool: real time, on the user-interface thread.
class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> handler) override;
};

} // namespace mv47
