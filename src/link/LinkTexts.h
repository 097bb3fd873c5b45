#pragma once

#include <QString>

namespace mv47::LinkTexts {

inline const QString SendFailed = QStringLiteral(u"请打开串口，再发送数据！");

} // namespace mv47::LinkTexts
