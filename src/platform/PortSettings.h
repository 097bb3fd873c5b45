#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

namespace mv47 {

// A port settings text such as "9600,N,8,1" taken apart: baud digits, parity letter N, O or E
// (either case), 8 data bits, 1 or 2 stop bits. Blanks around the fields are allowed; nothing
// else is.
struct PortSettings {
    qint32 baudRate = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

std::optional<PortSettings> ParsePortSettings(const QString& settings);

} // namespace mv47
