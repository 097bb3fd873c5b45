#include "pages/KeptWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace mv47 {

void HideInsteadOfClosing(QWidget& window, QCloseEvent& event) {
    event.ignore();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        frame->hide();
    else
        window.hide();
}

} // namespace mv47
