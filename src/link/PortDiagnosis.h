#pragma once

#include "platform/SerialPort.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mv47 {

// The line that tells the user why a port could not be opened and what to do:
// "COM33（/dev/ttyUSB0）：被其他程序占用。..." (without the device part when none is known).
QString PortFailureLine(const PortAddress& address, const PortOpenFailure& failure);

// The ports a search could not open, one line each, in the order they first failed. A port that
// opened on some candidate is left out: it was usable, the module just did not answer there.
class OpenFailureLog {
public:
    void Clear();
    void Note(const PortAddress& address, bool opened, const PortOpenFailure& failure);
    QStringList Lines() const;

private:
    struct Entry {
        PortAddress address;
        bool everOpened = false;
        PortOpenFailure failure;
    };
    QList<Entry> entries_;
};

} // namespace mv47
