#include "platform/QtSerialPort.h"

#include "platform/PortNames.h"
#include "platform/PortSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalBlocker>
#include <cerrno>
#include <unistd.h>

namespace mv47 {

namespace {

// Errors that leave the port unusable. The others report a refused request (an unsupported
// setting, a timeout of a blocking wait, an operation on a closed port) and change nothing.
bool IsFatal(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

// QSerialPort reports a device the user may not open and a device another program holds (its lock
// file, or the exclusive mode another program set) alike as PermissionError; the device's own
// access rights tell the two apart.
PortOpenError ClassifyOpenError(QSerialPort::SerialPortError error, const QString& devicePath) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortOpenError::NotFound;
    case QSerialPort::PermissionError:
        if (::access(QFile::encodeName(devicePath).constData(), R_OK | W_OK) != 0)
            return errno == ENOENT ? PortOpenError::NotFound : PortOpenError::NoPermission;
        return PortOpenError::Busy;
    default:
        return PortOpenError::Other;
    }
}

// Why an open port was lost, in the words of the tool's messages.
QString LossReason(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError:
        return QCoreApplication::translate("QtSerialPort", "设备已拔出或不可用");
    case QSerialPort::PermissionError:
        return QCoreApplication::translate("QtSerialPort", "没有权限");
    case QSerialPort::ReadError:
        return QCoreApplication::translate("QtSerialPort", "读取出错");
    case QSerialPort::WriteError:
        return QCoreApplication::translate("QtSerialPort", "写入出错");
    default:
        return QCoreApplication::translate("QtSerialPort", "未知错误");
    }
}

} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::BytesArrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::OnError);
}

QtSerialPort::~QtSerialPort() {
    // Closing here, while this object is still whole, keeps a last error from reaching OnError
    // during destruction.
    disconnect(&port_, nullptr, this, nullptr);
    port_.close();
}

bool QtSerialPort::Open(const PortAddress& address, const QString& settings) {
    Close();
    const QString devicePath = DevicePathFor(address);
    SetOpenFailure({PortOpenError::None, devicePath, {}});
    if (devicePath.isEmpty()) {
        SetOpenFailure({PortOpenError::NotFound, devicePath, {}});
        return false;
    }
    const auto parsed = ParsePortSettings(settings);
    if (!parsed) {
        SetOpenFailure({PortOpenError::Other, devicePath, settings});
        return false;
    }
    port_.clearError();
    port_.setPortName(devicePath);
    port_.setBaudRate(parsed->baudRate);
    port_.setParity(parsed->parity);
    port_.setDataBits(parsed->dataBits);
    port_.setStopBits(parsed->stopBits);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // QSerialPort locks the device (lock file and exclusive mode), so a port that another
    // program holds fails here like a missing or forbidden one.
    if (port_.open(QIODevice::ReadWrite))
        return true;
    SetOpenFailure({ClassifyOpenError(port_.error(), devicePath), devicePath, port_.errorString()});
    port_.clearError();
    return false;
}

void QtSerialPort::Close() {
    if (port_.isOpen())
        port_.close();
}

bool QtSerialPort::Write(const QByteArray& bytes) {
    if (!port_.isOpen())
        return false;
    if (port_.write(bytes) != bytes.size())
        return false;
    // Hand the bytes to the device now rather than on the next pass of the event loop, so a
    // device that fails on output is noticed by this write.
    port_.flush();
    return port_.isOpen();
}

qint64 QtSerialPort::BytesWaiting() const {
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

QByteArray QtSerialPort::ReadAll() {
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialPort::OnError(QSerialPort::SerialPortError error) {
    if (!port_.isOpen() || !IsFatal(error))
        return; // failures of Open are its result; a closed port has nothing left to lose
    const QString reason = LossReason(error);
    // Closing stops the device's notifications, which would otherwise keep reporting the
    // failure in a loop; an error the closing itself raises is the same loss, reported once.
    // Bytes not yet read are dropped with the port.
    {
        const QSignalBlocker quiet(port_);
        port_.close();
    }
    port_.clearError();
    Q_EMIT PortLost(reason);
}

} // namespace mv47
