/*
 * Sizes and places a window on its screen's available area three times: at construction with no
 * minimum, at its first Show, and at its first exposure, the last two with its minimum size hint.
 */
#include "main/ScreenPlacement.h"

#include "main/WindowFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mv47 {

ScreenPlacement::ScreenPlacement(QWidget& window, QSize designed)
    : QObject(&window), window_(window), designed_(designed) {
    Place({});
    window_.installEventFilter(this);
}

void ScreenPlacement::Place(QSize minimum) {
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    // Until the window system has framed the window, its frame is taken as none.
    const QRect inside = window_.geometry();
    const QRect framed = window_.frameGeometry();
    // Each margin is the gap between the frame and the inside, e.g. inside left 108 and frame left
    // 100 give a left margin of 8.
    const QMargins frame(inside.left() - framed.left(), inside.top() - framed.top(),
                         framed.right() - inside.right(), framed.bottom() - inside.bottom());
    window_.setGeometry(FitWindow(designed_, minimum, frame, screen->availableGeometry()));
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        Place(window_.minimumSizeHint());
        // The window handle is taken only after Show, and its filter catches the exposure.
        if (QWindow* handle = window_.windowHandle())
            handle->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose && !exposed_ &&
               window_.windowHandle()->isExposed()) {
        exposed_ = true;
        // After the exposure the window system has framed the window, so this last placement uses
        // the real frame and the filter is removed.
        watched->removeEventFilter(this);
        Place(window_.minimumSizeHint());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mv47
