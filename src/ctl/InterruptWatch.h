#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace mv47::ctl {

// Turns the first SIGINT (Ctrl+C) into a Qt signal in the event loop, so that a run can still
// say what it did before it ends; a second SIGINT ends the program at once, as usual.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    InterruptWatch();
    ~InterruptWatch() override;

    bool Interrupted() const { return interrupted_; }

Q_SIGNALS:
    void Interrupt();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    bool interrupted_ = false;
};

} // namespace mv47::ctl
