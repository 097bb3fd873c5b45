/*
 * Picks the port class by the address's kind: a network address gets NetworkSerialPort and every
 * other address gets QtSerialPort, so this factory never returns nullptr.
 */
#include "platform/SerialPortFactory.h"

#include "platform/NetworkSerialPort.h"
#include "platform/QtSerialPort.h"

namespace mv47 {

SerialPortFactory SystemSerialPorts() {
    return [](const PortAddress& address) -> std::unique_ptr<SerialPort> {
        if (address.IsNetwork())
            return std::make_unique<NetworkSerialPort>();
        return std::make_unique<QtSerialPort>();
    };
}

} // namespace mv47
