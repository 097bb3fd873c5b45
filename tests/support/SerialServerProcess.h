#pragma once

#include "platform/PortAddress.h"

#include <QProcess>
#include <QString>

namespace mv47::test {

// Debian's ser2net serving one serial device on two loopback ports, as a site's serial device
// server would: one with Telnet and the COM-PORT-OPTION, one with raw bytes.
class SerialServerProcess {
public:
    // The ser2net program, or an empty text when it is not installed.
    static QString Program();

    // When the server hands on what it reads from the serial line. By default it waits two
    // character times after each byte (at least 1 ms, at most 20 ms) for more to come, to fill
    // its network packets; AtOnce sends each read on without waiting (ser2net's "chardelay:
    // false"), which a protocol framed by quiet intervals wants.
    enum class Forwarding { Gathered, AtOnce };

    // `lineSettings` as ser2net writes them: "9600n81".
    explicit SerialServerProcess(const QString& devicePath,
                                 const QString& lineSettings = QStringLiteral("9600n81"),
                                 Forwarding forwarding = Forwarding::Gathered);
    ~SerialServerProcess();
    SerialServerProcess(const SerialServerProcess&) = delete;
    SerialServerProcess& operator=(const SerialServerProcess&) = delete;

    // Whether it listens on both ports; Failure() says why not.
    bool Ready() const { return ready_; }
    QString Failure() const { return failure_; }
    PortAddress Rfc2217() const;
    PortAddress Tcp() const;

    // The server goes away: its connections close.
    void Stop();

private:
    QProcess process_;
    quint16 rfc2217Port_ = 0;
    quint16 tcpPort_ = 0;
    bool ready_ = false;
    QString failure_;
};

// A loopback address where nothing listens.
PortAddress UnservedAddress(PortAddress::Kind kind);

} // namespace mv47::test
