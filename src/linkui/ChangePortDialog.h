#pragma once

#include "linkui/LinkDialog.h"

#include <memory>

namespace mv47 {

// The change-port dialog MSCom ("连接模块", "更改串口"): reopens the port with the chosen
// settings one second after the click, without probing; a port that cannot be opened is named
// with the reason. "自动识别" is not offered. Each time it shows, the lists show the link in use
// (port, baud rate, format); it is wide enough for its title.
class ChangePortDialog : public LinkDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds AttemptInterval = 1000ms; // Timer1

    ChangePortDialog(ToolServices& services, StatusPanels& panels, QWidget* parent = nullptr,
                     const PortLister& listPorts = ListSerialPorts);
    ~ChangePortDialog() override;

    void ChangePortClicked(); // Command1 "更改串口"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnAttemptTimer();

    std::unique_ptr<Timer> timer1_;
    QList<LinkCandidate> candidates_; // one candidate: no combo offers "自动识别"
};

} // namespace mv47
