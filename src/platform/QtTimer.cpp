#include "platform/QtTimer.h"

namespace mv47 {

QtTimer::QtTimer(std::chrono::milliseconds interval, std::function<void()> handler)
    : interval_(interval), handler_(std::move(handler)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void QtTimer::SetInterval(std::chrono::milliseconds interval) {
    interval_ = interval;
    if (IsArmed())
        Arm(); // a new interval counts from now, as arming does
}

void QtTimer::Arm() {
    if (interval_ <= 0ms) {
        timer_.stop(); // an interval of 0 never fires
        return;
    }
    timer_.start(interval_);
}

void QtTimer::Fire() {
    // The single-shot timer is already stopped, so the handler sees it disarmed and may arm it
    // again. It runs from a copy: a handler may replace itself or destroy this timer.
    const std::function<void()> handler = handler_;
    if (handler)
        handler();
}

std::unique_ptr<Timer> QtTimerFactory::CreateTimer(std::chrono::milliseconds interval,
                                                   std::function<void()> handler) {
    return std::make_unique<QtTimer>(interval, std::move(handler));
}

} // namespace mv47
