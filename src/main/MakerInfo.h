#pragma once

#include "core/UiText.h"

#include <QString>

// The maker's texts shown by the status bar and the about box. They live here and nowhere else.
namespace mv47::MakerInfo {

inline constexpr UiText CompanyName = UiText("MakerInfo", "示例通信设备有限公司");
inline constexpr UiText PostalAddress = UiText("MakerInfo", "示例市科技园区创新路1号 邮编：100000");
inline const QString Telephones = QStringLiteral(u"010-00000000  010-00000001");
inline const QString WebAddress = QStringLiteral("www.example.com");

} // namespace mv47::MakerInfo
