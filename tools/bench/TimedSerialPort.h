#pragma once

#include "platform/SerialPort.h"

#include <QElapsedTimer>
#include <vector>

namespace mv47::bench {

// A serial port that notes when the tool writes a frame and when bytes come in, so the time the
// module takes can be told apart from the time the tool adds.
class TimedSerialPort : public SerialPort {
public:
    struct Event {
        enum Kind { Sent, Received, Opened, Closed } kind;
        qint64 atNs;
        qint64 bytes = 0;
        qint64 durationNs = 0;
        QString settings = {}; // Opened: the line settings asked for
    };

    explicit TimedSerialPort(SerialPort& inner);

    // Opened and Closed events note how long the call took in `durationNs`.
    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override { return inner_.IsOpen(); }
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override { return inner_.BytesWaiting(); }
    QByteArray ReadAll() override;

    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    qint64 NowNs() const { return clock_.nsecsElapsed(); }

private:
    SerialPort& inner_;
    QElapsedTimer clock_;
    std::vector<Event> events_;
};

} // namespace mv47::bench
