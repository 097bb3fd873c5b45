#include "platform/QtTimer.h"

namespace mv47 {

QtTimer::QtTimer(int intervalMs, std::function<void()> handler)
    : interval_(intervalMs), handler_(std::move(handler)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void QtTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (IsArmed())
        Arm(); // a new interval counts from now, as arming does
}

void QtTimer::Arm() {
    if (interval_ <= 0) {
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

std::unique_ptr<Timer> QtTimerFactory::CreateTimer(int intervalMs, std::function<void()> handler) {
    return std::make_unique<QtTimer>(intervalMs, std::move(handler));
}

} // namespace mv47
