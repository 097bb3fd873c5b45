#pragma once

#include <QString>

namespace mv47::LinkTexts {

inline const QString SendFailed = QStringLiteral(u"请打开串口，再发送数据！");

// A write item whose command would not fit in one frame.
inline QString ValueTooLong(const QString& paramId) {
    return QStringLiteral(u"参数%1的值过长，无法发送！").arg(paramId);
}

} // namespace mv47::LinkTexts
