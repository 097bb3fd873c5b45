#pragma once

#include <QString>

namespace mv47::NetworkPortTexts {

// The port list's entry that asks for a network address, listed after the local ports and the
// remembered network addresses.
inline const QString ListEntry = QStringLiteral(u"网络串口…");
// Below the lists while a tcp:// address is chosen.
inline const QString ServerSettingsNote =
    QStringLiteral(u"TCP 方式：波特率和格式由串口服务器决定，这里的设置不发送给服务器。");

// The dialog that takes a network address.
inline const QString DialogCaption = QStringLiteral(u"网络串口");
inline const QString HostLabel = QStringLiteral(u"主机：");
inline const QString PortLabel = QStringLiteral(u"端口：");
inline const QString KindLabel = QStringLiteral(u"方式：");
inline const QString KindRfc2217 = QStringLiteral(u"RFC 2217");
inline const QString KindTcp = QStringLiteral(u"TCP");
inline const QString HostMissing = QStringLiteral(u"请填写主机名或 IP 地址。");
inline const QString HostInvalid = QStringLiteral(
    u"主机名只能含字母、数字、点、横线和下划线，IPv6 地址只能含十六进制数字和冒号。");

} // namespace mv47::NetworkPortTexts
