#pragma once

class QCloseEvent;
class QWidget;

namespace mv47 {

// For a window that lives until the program ends: refuses the close and hides the window
// instead (its sub-window frame, when it sits in one), so that its values and timers stay.
void HideInsteadOfClosing(QWidget& window, QCloseEvent& event);

} // namespace mv47
