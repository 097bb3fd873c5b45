#pragma once

#include "platform/PortAddress.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace mv47 {

// Why a port could not be opened.
enum class PortOpenError {
    None,         // it opened
    NotFound,     // no device behind the address (unplugged, never there)
    NoPermission, // the user may not open the device
    Busy,         // another program holds it
    // A network port's server:
    HostNotFound,      // its name is not known
    ConnectionRefused, // nothing listens on the port
    NoAnswer,          // it did not answer within the network port's patience
    ServerClosed,      // it closed the connection while it was being set up
    OptionRefused,     // it refused the COM-PORT-OPTION (RFC 2217)
    Other,             // settings the port refuses, or a failure the system does not name
};

struct PortOpenFailure {
    PortOpenError error = PortOpenError::None;
    QString devicePath; // the device behind the address, "" when there is none
    QString detail;     // the system's own words, for Other
};

// The one serial port of the tool, opened on an address with a settings text such as
// "9600,N,8,1" (baud digits, parity N/O/E, 8 data bits, 1 or 2 stop bits).
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Closes first when open. False when the address names no port, the settings text is not
    // understood, or the port cannot be opened (missing, held by another program, no access).
    virtual bool Open(const PortAddress& address, const QString& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Writes all bytes in one go; false when the port fails on output.
    virtual bool Write(const QByteArray& bytes) = 0;
    virtual qint64 BytesWaiting() const = 0;
    virtual QByteArray ReadAll() = 0;

    // Why the last Open failed; error None after an Open that succeeded.
    const PortOpenFailure& LastOpenFailure() const { return openFailure_; }

Q_SIGNALS:
    void BytesArrived();           // at least one byte is waiting (or may be)
    void PortLost(QString reason); // the device went away or failed; the port is closed now

protected:
    void SetOpenFailure(PortOpenFailure failure) { openFailure_ = std::move(failure); }

private:
    PortOpenFailure openFailure_;
};

} // namespace mv47
