#pragma once

#include <QString>

namespace mv47 {

// What the system knows of the device behind a port: maker, product and VID:PID
// ("FTDI FT232R USB UART 0403:6001"), the parts it knows joined by blanks; empty when it knows
// nothing (a built-in port, a pseudo-terminal).
QString DescribePort(const QString& devicePath);

} // namespace mv47
