#include "platform/SerialPortFactory.h"

#include "platform/QtSerialPort.h"

namespace mv47 {

SerialPortFactory SystemSerialPorts() {
    return [](const PortAddress&) -> std::unique_ptr<SerialPort> {
        return std::make_unique<QtSerialPort>();
    };
}

} // namespace mv47
