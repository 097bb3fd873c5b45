/*
 * Wraps another SerialPort and forwards every call to it, adding timestamped events from one clock
 * started at construction; it also re-emits the inner port's signals as its own.
 */
#include "TimedSerialPort.h"

namespace mv47::bench {

TimedSerialPort::TimedSerialPort(SerialPort& inner) : inner_(inner) {
    clock_.start();
    connect(&inner_, &SerialPort::BytesArrived, this, &SerialPort::BytesArrived);
    connect(&inner_, &SerialPort::PortLost, this, &SerialPort::PortLost);
}

bool TimedSerialPort::Open(const PortAddress& address, const QString& settings) {
    const qint64 startNs = NowNs();
    const bool opened = inner_.Open(address, settings);
    // The event is stamped with the start of the call; its duration covers the inner Open, whether
    // it worked or not.
    events_.push_back({Event::Opened, startNs, 0, NowNs() - startNs, settings});
    SetOpenFailure(inner_.LastOpenFailure());
    return opened;
}

void TimedSerialPort::Close() {
    const qint64 startNs = NowNs();
    inner_.Close();
    events_.push_back({Event::Closed, startNs, 0, NowNs() - startNs});
}

bool TimedSerialPort::Write(const QByteArray& bytes) {
    // Stamped before the inner write, so a send's time is the moment the tool handed the frame
    // over.
    events_.push_back({Event::Sent, NowNs(), bytes.size()});
    return inner_.Write(bytes);
}

QByteArray TimedSerialPort::ReadAll() {
    QByteArray bytes = inner_.ReadAll();
    // Empty reads leave no event.
    if (!bytes.isEmpty())
        events_.push_back({Event::Received, NowNs(), bytes.size()});
    return bytes;
}

} // namespace mv47::bench
