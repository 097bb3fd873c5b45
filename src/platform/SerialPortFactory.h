#pragma once

#include "platform/SerialPort.h"

#include <functional>
#include <memory>

namespace mv47 {

// Makes a port object that reaches addresses of the given address's kind; nullptr when it
// knows no way there.
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>(const PortAddress&)>;

// The machine's own ports: a local device is opened with QSerialPort, a network address over
// TCP.
SerialPortFactory SystemSerialPorts();

} // namespace mv47
