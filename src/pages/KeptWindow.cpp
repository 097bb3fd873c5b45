#include "pages/KeptWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace mv47 {

namespace {
// The sub-window frame the window sits in, possibly inside a scroll area; null when none.
QMdiSubWindow* FrameOf(QWidget& window) {
    for (QWidget* parent = window.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parent))
            return frame;
    }
    return nullptr;
}
} // namespace

void HideInsteadOfClosing(QWidget& window, QCloseEvent& event) {
    event.ignore();
    if (QMdiSubWindow* frame = FrameOf(window))
        frame->hide();
    else
        window.hide();
}

} // namespace mv47
