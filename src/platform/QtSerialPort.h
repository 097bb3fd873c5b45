#pragma once

#include "platform/SerialPort.h"

#include <QSerialPort>

namespace mv47 {

// The tool's serial port on QSerialPort. The port is opened for exclusive use, without flow
// control; when the device goes away or fails, the port closes itself and reports PortLost.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override { return port_.isOpen(); }
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override;
    QByteArray ReadAll() override;

private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

} // namespace mv47
