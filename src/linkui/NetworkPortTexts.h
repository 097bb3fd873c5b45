#pragma once

#include "core/UiText.h"

#include <QString>

namespace mv47::NetworkPortTexts {

// The port list's entry that asks for a network address, listed after the local ports and the
// remembered network addresses.
inline constexpr UiText ListEntry = UiText("NetworkPortTexts", "网络串口…");
// Below the lists while a tcp:// address is chosen.
inline constexpr UiText ServerSettingsNote = UiText(
    "NetworkPortTexts", "TCP 方式：波特率和格式由串口服务器决定，这里的设置不发送给服务器。");

// The dialog that takes a network address.
inline constexpr UiText DialogCaption = UiText("NetworkPortTexts", "网络串口");
inline constexpr UiText HostLabel = UiText("NetworkPortTexts", "主机：");
inline constexpr UiText PortLabel = UiText("NetworkPortTexts", "端口：");
inline constexpr UiText KindLabel = UiText("NetworkPortTexts", "方式：");
inline const QString KindRfc2217 = QStringLiteral(u"RFC 2217");
inline const QString KindTcp = QStringLiteral(u"TCP");
inline constexpr UiText HostMissing = UiText("NetworkPortTexts", "请填写主机名或 IP 地址。");
inline constexpr UiText HostInvalid =
    UiText("NetworkPortTexts",
           "主机名只能含字母、数字、点、横线和下划线，IPv6 地址只能含十六进制数字和冒号。");

} // namespace mv47::NetworkPortTexts
