#pragma once

#include <QColor>

class QWidget;

namespace mv47 {

// A control the user changed and that is not yet taken into the store shows its text in pure
// red (colour value 255), and underlined, so the mark does not rest on colour alone (an
// underline keeps the control's size, so nothing on the page moves). Set all takes
// exactly the marked controls, so every page and Set all use these three helpers and nothing
// else to set, clear and test the mark.
inline const QColor ChangedTextColor = QColor(255, 0, 0);

void MarkChanged(QWidget* control);
void ClearMark(QWidget* control); // back to the normal window-text colour
bool IsMarked(const QWidget* control);

} // namespace mv47
