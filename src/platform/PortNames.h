#pragma once

#include "platform/PortAddress.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mv47 {

// A serial port of this machine: its address (shown as "COM3") and the device behind it.
struct PortEntry {
    PortAddress address;
    QString devicePath; // "/dev/ttyS2"
};

// The machine's serial ports under COM names (see PortNames.cpp for the naming rule), followed
// by the COM<n> aliases found in the folder named by MV47_PORT_DIR, in ascending number.
QList<PortEntry> ListSerialPorts();

// The device path behind a local port's address, or an empty text when there is none.
QString DevicePathFor(const PortAddress& address);

// The naming rule alone: COM names for the given device paths, in ascending number.
QList<PortEntry> NameSystemPorts(const QStringList& devicePaths);

} // namespace mv47
