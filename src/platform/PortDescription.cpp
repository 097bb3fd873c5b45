/*
 * Finds a device path among the ports Qt's serial port info lists and joins what that entry knows
 * into one line.
 */
#include "platform/PortDescription.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace mv47 {

QString DescribePort(const QString& devicePath) {
    // Both the given path and its canonical form are matched, so a symbolic link finds the device
    // it points to; the canonical path is empty for a missing file.
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != devicePath && info.systemLocation() != target)
            continue;
        QStringList parts;
        if (!info.manufacturer().isEmpty())
            parts << info.manufacturer();
        if (!info.description().isEmpty())
            parts << info.description();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            parts << QStringLiteral("%1:%2")
                         .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        return parts.join(QLatin1Char(' '));
    }
    return {};
}

} // namespace mv47
