#pragma once

#include "core/UiText.h"

#include <QString>

namespace mv47::NetworkTexts {

// Why a network port was lost.
inline constexpr UiText ServerClosed = UiText("NetworkTexts", "服务器关闭了连接");

} // namespace mv47::NetworkTexts
