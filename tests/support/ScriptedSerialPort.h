#pragma once

#include "platform/SerialPort.h"
#include "support/VirtualClock.h"

#include <QList>

namespace mv47::test {

// A serial port whose device the test plays by hand on the virtual clock: bytes arrive at given
// times, the device can be unplugged, and everything the tool wrote is recorded.
class ScriptedSerialPort : public SerialPort {
public:
    explicit ScriptedSerialPort(VirtualClock& clock) : clock_(clock) {}

    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override { return input_.size(); }
    QByteArray ReadAll() override;

    // The device side. Bytes that arrive while the port is closed are lost, as on a real line.
    void ArriveAfter(qint64 delayMs, const QByteArray& bytes);
    // `bytes` cut into pieces of `pieceSize`, the first after `delayMs`, then one every `gapMs`.
    void ArriveInPieces(qint64 delayMs, const QByteArray& bytes, int pieceSize, qint64 gapMs);
    // A notification that brings no byte (a line event other than received data).
    void NotifyWithoutBytesAfter(qint64 delayMs);
    // The device goes away: the port closes and reports PortLost.
    void Unplug(const QString& reason = QStringLiteral("device removed"));

    // Script
    bool refuseOpen = false;
    bool failWrites = false;

    // Record
    QList<QByteArray> written;
    int openCount = 0;
    int closeCount = 0;
    PortAddress lastAddress;
    QString lastSettings;

private:
    VirtualClock& clock_;
    bool open_ = false;
    QByteArray input_;
};

} // namespace mv47::test
