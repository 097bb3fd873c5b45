#pragma once

#include <QString>

namespace mv47 {

// How messages, the status bar and mv47ctl name a parameter of the module: the name its window
// gives it ("心跳时间"), or its identifier when no window shows it.
QString ParamNameOf(const QString& id);

} // namespace mv47
