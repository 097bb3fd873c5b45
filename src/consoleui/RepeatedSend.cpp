/*
 * Drives the repeated send with one timer: ticking the box sends at once and arms the timer, each
 * tick sends again and rearms it, and Stop disarms it and unticks the box. The interval is reread
 * from the spin box before every arming, so a change applies from the next send.
 */
#include "consoleui/RepeatedSend.h"

#include <QCheckBox>
#include <QSpinBox>

namespace mv47 {

RepeatedSend::RepeatedSend(const SendExtras& controls, const ToolServices& services,
                           std::function<bool()> send, QObject* parent)
    : QObject(parent), controls_(controls), services_(services), send_(std::move(send)),
      timer_(services_.timers.CreateTimer(std::chrono::milliseconds(RepeatDefaultMs),
                                          [this] { OnTimer(); })) {
    connect(controls_.repeat, &QCheckBox::toggled, this, &RepeatedSend::OnToggled);
    connect(&services_.link.Port(), &SerialPort::PortLost, this, &RepeatedSend::Stop);
}

RepeatedSend::~RepeatedSend() = default;

void RepeatedSend::Stop() {
    timer_->Disarm();
    // When the box was ticked, unticking fires OnToggled(false), which disarms once more.
    controls_.repeat->setChecked(false);
}

void RepeatedSend::OnToggled(bool on) {
    if (on)
        SendAndArm();
    else
        timer_->Disarm();
}

void RepeatedSend::OnTimer() {
    if (services_.state.LinkTask != TaskCode::ConsoleReceive) {
        Stop();
        return;
    }
    SendAndArm();
}

void RepeatedSend::SendAndArm() {
    if (!services_.link.IsOpen() || !send_()) {
        Stop();
        return;
    }
    timer_->SetInterval(std::chrono::milliseconds(controls_.interval->value()));
    timer_->Arm();
}

} // namespace mv47
