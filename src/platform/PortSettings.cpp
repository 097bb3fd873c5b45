/*
 * Turns a settings text into PortSettings by splitting it on commas, trimming each field and
 * checking each field with its own small parser. Any field that fails makes the whole result
 * nullopt. Data bits are accepted only as "8", so the struct's default Data8 stands.
 */
#include "platform/PortSettings.h"

#include <QStringList>

namespace mv47 {

namespace {

std::optional<qint32> ParseBaud(const QString& text) {
    // Empty text is refused here, and so is text longer than seven characters; seven digits stay
    // well inside qint32, so toInt cannot overflow.
    if (text.isEmpty() || text.size() > 7)
        return std::nullopt; // 7 digits are far beyond any serial line
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint32 baud = text.toInt();
    // All-zero digits such as "000" pass the digit check but give 0, which is refused here.
    if (baud <= 0)
        return std::nullopt;
    return baud;
}

std::optional<QSerialPort::Parity> ParseParity(const QString& text) {
    if (text == QLatin1String("N"))
        return QSerialPort::NoParity;
    if (text == QLatin1String("O"))
        return QSerialPort::OddParity;
    if (text == QLatin1String("E"))
        return QSerialPort::EvenParity;
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> ParseStopBits(const QString& text) {
    if (text == QLatin1String("1"))
        return QSerialPort::OneStop;
    if (text == QLatin1String("2"))
        return QSerialPort::TwoStop;
    return std::nullopt;
}

} // namespace

std::optional<PortSettings> ParsePortSettings(const QString& settings) {
    QStringList fields = settings.split(QLatin1Char(','));
    if (fields.size() != 4)
        return std::nullopt;
    for (QString& field : fields)
        field = field.trimmed();
    const auto baud = ParseBaud(fields[0]);
    // Parity is uppercased first, so "9600,e,8,1" parses like "9600,E,8,1"; the other fields are
    // compared as they are.
    const auto parity = ParseParity(fields[1].toUpper());
    const auto stopBits = ParseStopBits(fields[3]);
    if (!baud || !parity || fields[2] != QLatin1String("8") || !stopBits)
        return std::nullopt;
    PortSettings parsed;
    parsed.baudRate = *baud;
    parsed.parity = *parity;
    parsed.stopBits = *stopBits;
    return parsed;
}

} // namespace mv47
