#pragma once

#include <QString>

class QLineEdit;

namespace mv47 {

// Keeps the box as wide as the widest text of `shape` in the box's own font, plus its frame and
// margins and room for one more character; the width follows later font and style changes. In
// the shape '0' stands for any decimal digit and 'F' for any hex digit; other characters stand
// for themselves.
void FitWidthToShape(QLineEdit* box, const QString& shape);

} // namespace mv47
