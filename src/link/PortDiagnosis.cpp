/*
 * Turns port-open failures into text for the user: one reason line per port and, for two
 * recognised cases, advice followed by a command. OpenFailureLog collects a search's attempts with
 * one entry per address, and only ports that never opened reach PortFailureLine and FailureHints.
 */
#include "link/PortDiagnosis.h"

#include "link/ConnectTexts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace mv47 {

namespace {

// USB serial adapters and modems, which ModemManager probes and may keep open.
bool IsUsbSerialDevice(const QString& devicePath) {
    // Matches paths that end in /ttyUSB or /ttyACM plus digits: "/dev/ttyUSB0" matches,
    // "/dev/ttyS0" does not.
    static const QRegularExpression usb(QStringLiteral(R"(/tty(USB|ACM)\d+$)"));
    return usb.match(devicePath).hasMatch();
}

QString ReasonText(const PortOpenFailure& failure) {
    switch (failure.error) {
    case PortOpenError::NoPermission:
        return ConnectTexts::NoPermission;
    case PortOpenError::Busy:
        return ConnectTexts::PortBusy;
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
    // None and Other have no fixed text, so they fall through to the generic message carrying the
    // failure's detail.
    case PortOpenError::None:
    case PortOpenError::Other:
        break;
    }
    return ConnectTexts::PortOpenFailed(failure.detail);
}

} // namespace

QString PortFailureLine(const PortAddress& address, const PortOpenFailure& failure) {
    return ConnectTexts::PortFailureLine(address.Name(), failure.devicePath, ReasonText(failure));
}

QString DeviceGroupOnDisk(const QString& devicePath) {
    // An empty path yields an empty group without asking the file system.
    return devicePath.isEmpty() ? QString() : QFileInfo(devicePath).group();
}

// Each advice pair is appended at most once however many failures match, with the dialout advice
// before the ModemManager advice. groupOf can be replaced; the default reads the device file's
// group.
QStringList FailureHints(const QList<PortOpenFailure>& failures, const DeviceGroupOf& groupOf) {
    const auto any = [&failures](auto matches) {
        return std::any_of(failures.begin(), failures.end(), matches);
    };
    QStringList hints;
    if (any([&groupOf](const PortOpenFailure& failure) {
            return failure.error == PortOpenError::NoPermission &&
                   groupOf(failure.devicePath) == QLatin1String("dialout");
        }))
        hints << ConnectTexts::DialoutHint << ConnectTexts::DialoutCommand;
    if (any([](const PortOpenFailure& failure) {
            return failure.error == PortOpenError::Busy && IsUsbSerialDevice(failure.devicePath);
        }))
        hints << ConnectTexts::ModemManagerHint << ConnectTexts::ModemManagerCommand;
    return hints;
}

QString PortFailureMessage(const PortAddress& address, const PortOpenFailure& failure) {
    // A one-element list, so the hints concern this failure only.
    return (QStringList{PortFailureLine(address, failure)} + FailureHints({failure}))
        .join(QLatin1Char('\n'));
}

void OpenFailureLog::Clear() {
    entries_.clear();
}

// Entries keep the order in which addresses were first noted. One successful open marks the port
// usable until Clear. A failure replaces any earlier reason, so the line shows the latest one. For
// example, A busy and then A opened leaves A out of Lines.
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
    for (const Entry& entry : entries_)
        if (entry.Failed())
            lines << PortFailureLine(entry.address, entry.failure);
    return lines;
}

QStringList OpenFailureLog::Hints() const {
    QList<PortOpenFailure> failures;
    for (const Entry& entry : entries_)
        if (entry.Failed())
            failures << entry.failure;
    return FailureHints(failures);
}

} // namespace mv47
