#include "platform/QtTimer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/timerfd.h>
#include <unistd.h>

namespace mv47 {

QtTimer::QtTimer(std::chrono::milliseconds interval, std::function<void()> handler)
    : fd_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)), interval_(interval),
      handler_(std::move(handler)) {
    if (fd_ < 0) {
        // Out of descriptors: nothing the tool could go on without.
        std::perror("mv47: timerfd_create");
        std::abort();
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Expired(); });
}

QtTimer::~QtTimer() {
    notifier_->setEnabled(false);
    ::close(fd_);
}

void QtTimer::SetInterval(std::chrono::milliseconds interval) {
    interval_ = interval;
    if (IsArmed())
        Arm(); // a new interval counts from now, as arming does
}

void QtTimer::Arm() {
    if (interval_ <= 0ms) {
        Disarm(); // an interval of 0 never fires
        return;
    }
    Set(interval_);
    armed_ = true;
}

void QtTimer::Disarm() {
    Set(0ns);
    armed_ = false;
}

void QtTimer::Set(std::chrono::nanoseconds remaining) {
    // Setting the timer also forgets an expiry the loop has not taken yet.
    itimerspec value{};
    value.it_value.tv_sec =
        time_t(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
    value.it_value.tv_nsec = long((remaining % 1s).count());
    ::timerfd_settime(fd_, 0, &value, nullptr);
}

void QtTimer::Expired() {
    std::uint64_t expiries = 0;
    if (::read(fd_, &expiries, sizeof expiries) != sizeof expiries || !armed_)
        return; // disarmed or armed anew since the loop saw it
    armed_ = false;
    // The handler sees the timer disarmed and may arm it again. It runs from a copy: a handler
    // may replace itself or destroy this timer.
    const std::function<void()> handler = handler_;
    if (handler)
        handler();
}

std::unique_ptr<Timer> QtTimerFactory::CreateTimer(std::chrono::milliseconds interval,
                                                   std::function<void()> handler) {
    return std::make_unique<QtTimer>(interval, std::move(handler));
}

} // namespace mv47
