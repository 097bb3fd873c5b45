#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace mv47 {

// The one serial port of the tool, opened by its COM number with a settings text such as
// "9600,N,8,1" (baud digits, parity N/O/E, 8 data bits, 1 or 2 stop bits).
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Closes first when open. False when the number names no port, the settings text is not
    // understood, or the port cannot be opened (missing, held by another program, no access).
    virtual bool Open(int portNumber, const QString& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Writes all bytes in one go; false when the port fails on output.
    virtual bool Write(const QByteArray& bytes) = 0;
    virtual qint64 BytesWaiting() const = 0;
    virtual QByteArray ReadAll() = 0;

Q_SIGNALS:
    void BytesArrived();           // at least one byte is waiting (or may be)
    void PortLost(QString reason); // the device went away or failed; the port is closed now
};

} // namespace mv47
