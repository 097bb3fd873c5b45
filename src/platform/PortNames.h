#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mv47 {

// A serial port as the tool shows it: "COM" + number, and the device behind it.
struct PortEntry {
    QString name;       // "COM3"
    int number = 0;     // 3
    QString devicePath; // "/dev/ttyS2"
};

// The machine's serial ports under COM names (see PortNames.cpp for the naming rule), followed
// by the COM<n> aliases found in the folder named by MV47_PORT_DIR, in ascending number.
QList<PortEntry> ListSerialPorts();

// The device path behind a COM number, or an empty text when there is none.
QString DevicePathForPort(int portNumber);

// The naming rule alone: COM names for the given device paths, in ascending number.
QList<PortEntry> NameSystemPorts(const QStringList& devicePaths);

} // namespace mv47
