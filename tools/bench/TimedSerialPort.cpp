#include "TimedSerialPort.h"

namespace mv47::bench {

TimedSerialPort::TimedSerialPort(SerialPort& inner) : inner_(inner) {
    clock_.start();
    connect(&inner_, &SerialPort::BytesArrived, this, &SerialPort::BytesArrived);
    connect(&inner_, &SerialPort::PortLost, this, &SerialPort::PortLost);
}

bool TimedSerialPort::Write(const QByteArray& bytes) {
    events_.push_back({Event::Sent, NowNs(), bytes.size()});
    return inner_.Write(bytes);
}

QByteArray TimedSerialPort::ReadAll() {
    QByteArray bytes = inner_.ReadAll();
    if (!bytes.isEmpty())
        events_.push_back({Event::Received, NowNs(), bytes.size()});
    return bytes;
}

} // namespace mv47::bench
