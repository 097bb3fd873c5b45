#pragma once

#include "platform/Timer.h"

#include <QSocketNotifier>
#include <memory>

namespace mv47 {

// A one-shot timer of the user-interface thread's event loop, on a Linux timerfd. It fires as
// soon as the system wakes the loop after its interval: a QTimer's wait is rounded up to the
// next whole millisecond whenever the loop had other work after arming (a window repainting
// between an answer and the next send), which made every such interval up to 1 ms long.
class QtTimer : public Timer {
public:
    QtTimer(std::chrono::milliseconds interval, std::function<void()> handler);
    ~QtTimer() override;

    void SetInterval(std::chrono::milliseconds interval) override;
    std::chrono::milliseconds Interval() const override { return interval_; }
    void Arm() override;
    void Disarm() override;
    bool IsArmed() const override { return armed_; }

private:
    void Set(std::chrono::nanoseconds remaining);
    void Expired();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool armed_ = false;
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
