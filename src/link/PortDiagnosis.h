#pragma once

#include "platform/SerialPort.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace mv47 {

// The line that tells the user why a port could not be opened:
// "COM33（/dev/ttyUSB0）：被其他程序占用。" (without the device part when none is known).
QString PortFailureLine(const PortAddress& address, const PortOpenFailure& failure);

// The group a device belongs to ("dialout"), as the file system says; "" when unknown.
using DeviceGroupOf = std::function<QString(const QString& devicePath)>;
QString DeviceGroupOnDisk(const QString& devicePath);

// What the user can do about failures, each piece of advice once, every one a line of advice
// followed by its command on a line of its own: joining the dialout group for a device of that
// group the user may not open; stopping ModemManager for a USB serial device held open.
QStringList FailureHints(const QList<PortOpenFailure>& failures,
                         const DeviceGroupOf& groupOf = DeviceGroupOnDisk);

// A port's failure as one message: its line, then the hints.
QString PortFailureMessage(const PortAddress& address, const PortOpenFailure& failure);

// The ports a search could not open, one line each, in the order they first failed. A port that
// opened on some candidate is left out: it was usable, the module just did not answer there.
class OpenFailureLog {
public:
    void Clear();
    void Note(const PortAddress& address, bool opened, const PortOpenFailure& failure);
    QStringList Lines() const;
    // FailureHints for the ports of Lines.
    QStringList Hints() const;

private:
    struct Entry {
        PortAddress address;
        bool everOpened = false;
        PortOpenFailure failure;

        // COM0 is the empty entry of a machine without serial ports: there is nothing to name.
        bool Failed() const { return !everOpened && address.IsSet(); }
    };
    QList<Entry> entries_;
};

} // namespace mv47
