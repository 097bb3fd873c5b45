#include "link/PortDiagnosis.h"

#include "link/ConnectTexts.h"

#include <QRegularExpression>
#include <algorithm>

namespace mv47 {

namespace {

// USB serial adapters and modems, which ModemManager probes and may keep open.
bool IsUsbSerialDevice(const QString& devicePath) {
    static const QRegularExpression usb(QStringLiteral(R"(/tty(USB|ACM)\d+$)"));
    return usb.match(devicePath).hasMatch();
}

QString ReasonText(const PortOpenFailure& failure) {
    switch (failure.error) {
    case PortOpenError::NoPermission:
        return ConnectTexts::NoPermission;
    case PortOpenError::Busy:
        return IsUsbSerialDevice(failure.devicePath)
                   ? ConnectTexts::PortBusy + ConnectTexts::ModemManagerHint
                   : ConnectTexts::PortBusy;
    case PortOpenError::NotFound:
        return ConnectTexts::PortMissing;
    case PortOpenError::HostNotFound:
        return ConnectTexts::HostNotFound;
    case PortOpenError::ConnectionRefused:
        return ConnectTexts::ConnectionRefused;
    case PortOpenError::NoAnswer:
        return ConnectTexts::ServerNoAnswer;
    case PortOpenError::ServerClosed:
        return ConnectTexts::ServerClosed;
    case PortOpenError::OptionRefused:
        return ConnectTexts::OptionRefused;
    case PortOpenError::None:
    case PortOpenError::Other:
        break;
    }
    return ConnectTexts::PortOpenFailed(failure.detail);
}

} // namespace

QString PortFailureLine(const PortAddress& address, const PortOpenFailure& failure) {
    QString line = address.Name();
    if (!failure.devicePath.isEmpty())
        line += QStringLiteral(u"（%1）").arg(failure.devicePath);
    return line + QStringLiteral(u"：") + ReasonText(failure);
}

void OpenFailureLog::Clear() {
    entries_.clear();
}

void OpenFailureLog::Note(const PortAddress& address, bool opened, const PortOpenFailure& failure) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&address](const Entry& e) { return e.address == address; });
    if (it == entries_.end()) {
        entries_.append({address, false, {}});
        it = entries_.end() - 1;
    }
    if (opened)
        it->everOpened = true;
    else
        it->failure = failure;
}

QStringList OpenFailureLog::Lines() const {
    QStringList lines;
    for (const Entry& entry : entries_) {
        // COM0 is the empty entry of a machine without serial ports: there is nothing to name.
        if (!entry.everOpened && entry.address.IsSet())
            lines << PortFailureLine(entry.address, entry.failure);
    }
    return lines;
}

} // namespace mv47
