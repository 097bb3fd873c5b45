#pragma once

#include "platform/UserPrompts.h"

#include <QString>

class QLineEdit;

namespace mv47 {

// Takes the group number box (decimal) as the eight hex digits the store keeps. A number out of
// 0..4294967295 is told to the user ("数组的有效值应在0到4294967295之间！" ...), the box then
// shows "0" and 0 is taken.
QString TakeGroupNumberBox(QLineEdit& box, UserPrompts& prompts);

} // namespace mv47
