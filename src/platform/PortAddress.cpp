#include "platform/PortAddress.h"

#include <QRegularExpression>
#include <tuple>

namespace mv47 {

namespace {

const QString ComPrefix = QStringLiteral("COM");
const QString TcpScheme = QStringLiteral("tcp");
const QString Rfc2217Scheme = QStringLiteral("rfc2217");

} // namespace

PortAddress PortAddress::Local(int comNumber) {
    PortAddress address;
    // Zero and negative numbers both become COM0, the unset address.
    address.comNumber_ = comNumber > 0 ? comNumber : 0;
    return address;
}

std::optional<PortAddress> PortAddress::ParseNetwork(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(tcp|rfc2217)://([A-Za-z0-9._-]+|\[[0-9A-Fa-f:.]+\]):([0-9]{1,5})$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets through up to five digits, so 0 and 65536..99999 are rejected here.
    const int port = match.captured(3).toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    PortAddress address;
    address.kind_ =
        match.captured(1).compare(TcpScheme, Qt::CaseInsensitive) == 0 ? Kind::Tcp : Kind::Rfc2217;
    QString host = match.captured(2);
    // The brackets are stripped so that Host() gives the bare IPv6 address: "[::1]" gives "::1".
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    address.host_ = host;
    address.tcpPort_ = quint16(port);
    return address;
}

PortAddress PortAddress::FromName(const QString& name) {
    if (const auto network = ParseNetwork(name))
        return *network;
    const qsizetype at = name.lastIndexOf(ComPrefix);
    // With no "COM" at all the whole name is read, so "12" gives COM12.
    const QString tail = at < 0 ? name : name.mid(at + ComPrefix.size());
    // Like a numeric conversion of the tail: leading blanks skipped, digits up to the first
    // other character.
    const QString trimmed = tail.trimmed();
    qsizetype digits = 0;
    // Only ASCII digits count; any other digit ends the number.
    while (digits < trimmed.size() && trimmed.at(digits).isDigit() &&
           trimmed.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    // No digits leave an empty text whose toInt fails, giving COM0; a digit run too large for int
    // fails the same way.
    const int number = trimmed.left(digits).toInt(&ok);
    return Local(ok ? number : 0);
}

QString PortAddress::Name() const {
    if (!IsNetwork())
        return ComPrefix + QString::number(comNumber_);
    const QString host =
        host_.contains(QLatin1Char(':')) ? QLatin1Char('[') + host_ + QLatin1Char(']') : host_;
    return (kind_ == Kind::Tcp ? TcpScheme : Rfc2217Scheme) + QStringLiteral("://") + host +
           QLatin1Char(':') + QString::number(tcpPort_);
}

QString PortAddress::ListKey() const {
    if (IsNetwork())
        return Name();
    // Padded to three digits: COM3 gives "003"; a number above 999 keeps all its digits.
    return QStringLiteral("%1").arg(comNumber_, 3, 10, QLatin1Char('0'));
}

bool operator==(const PortAddress& a, const PortAddress& b) {
    // Fields a kind does not use keep their defaults, so they compare equal between addresses of
    // that kind.
    return a.kind_ == b.kind_ && a.comNumber_ == b.comNumber_ &&
           a.host_.compare(b.host_, Qt::CaseInsensitive) == 0 && a.tcpPort_ == b.tcpPort_;
}

bool operator<(const PortAddress& a, const PortAddress& b) {
    if (a.IsNetwork() != b.IsNetwork())
        return !a.IsNetwork();
    if (!a.IsNetwork())
        return a.comNumber_ < b.comNumber_;
    return a.Name().compare(b.Name(), Qt::CaseInsensitive) < 0;
}

} // namespace mv47
