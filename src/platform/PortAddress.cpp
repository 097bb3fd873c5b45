#include "platform/PortAddress.h"

namespace mv47 {

namespace {

const QString ComPrefix = QStringLiteral("COM");

} // namespace

PortAddress PortAddress::Local(int comNumber) {
    PortAddress address;
    address.comNumber_ = comNumber > 0 ? comNumber : 0;
    return address;
}

PortAddress PortAddress::FromName(const QString& name) {
    const qsizetype at = name.lastIndexOf(ComPrefix);
    const QString tail = at < 0 ? name : name.mid(at + ComPrefix.size());
    // Like a numeric conversion of the tail: leading blanks skipped, digits up to the first
    // other character.
    const QString trimmed = tail.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed.at(digits).isDigit() &&
           trimmed.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const int number = trimmed.left(digits).toInt(&ok);
    return Local(ok ? number : 0);
}

QString PortAddress::Name() const {
    return ComPrefix + QString::number(comNumber_);
}

QString PortAddress::ListKey() const {
    return QStringLiteral("%1").arg(comNumber_, 3, 10, QLatin1Char('0'));
}

} // namespace mv47
