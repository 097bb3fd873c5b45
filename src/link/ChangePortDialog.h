#pragma once

#include "link/LinkDialog.h"

namespace mv47 {

// The change-port dialog MSCom ("连接模块", "更改串口"): reopens the port with the chosen
// settings one second after the click, without probing. "自动识别" is not offered.
class ChangePortDialog : public LinkDialog {
    Q_OBJECT
public:
    ChangePortDialog(ToolServices& services, StatusPanels& panels, QWidget* parent = nullptr,
                     const PortLister& listPorts = ListSerialPorts);

    void ChangePortClicked(); // Command1 "更改串口"

private:
    void OnAttemptTimer() override;
};

} // namespace mv47
