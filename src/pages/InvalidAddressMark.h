#pragma once

#include <QString>

class QLineEdit;

namespace mv47 {

// An address box whose text is no address (a number above 255, a part missing) says so in the
// box itself: a warning sign at its end, whose tool tip tells what it should be. What was typed
// stays as typed; an empty box carries no sign. `name` names the field in the tool tip.
void MarkInvalidAddresses(QLineEdit* box, const QString& name);

// Whether the box shows the sign now.
bool ShowsInvalidAddress(const QLineEdit* box);

} // namespace mv47
