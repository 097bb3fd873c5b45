#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace mv47 {

using namespace std::chrono_literals;

// A one-shot timer. Arming starts (or restarts) the interval; when it has passed the timer
// disarms itself and runs its handler on the user-interface thread. An interval of 0 never fires.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(std::chrono::milliseconds interval) = 0;
    virtual std::chrono::milliseconds Interval() const = 0;
    virtual void Arm() = 0;
    virtual void Disarm() = 0;
    virtual bool IsArmed() const = 0;
};

// Every window and job gets its timers from a factory it is handed: Qt timers in the tool,
// timers on a virtual clock in tests.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> CreateTimer(std::chrono::milliseconds interval,
                                               std::function<void()> handler) = 0;
};

} // namespace mv47
