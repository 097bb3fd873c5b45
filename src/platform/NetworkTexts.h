#pragma once

#include <QString>

namespace mv47::NetworkTexts {

// Why a network port was lost.
inline const QString ServerClosed = QStringLiteral(u"服务器关闭了连接");

} // namespace mv47::NetworkTexts
