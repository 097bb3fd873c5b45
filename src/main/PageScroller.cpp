/*
 * Puts a page in a frameless scroll area that resizes it, copies its title and icon to the frame,
 * and hands closes to the page.
 */
#include "main/PageScroller.h"

#include <QCloseEvent>

namespace mv47 {

PageScroller::PageScroller(QWidget* page) {
    setObjectName(page->objectName() + QStringLiteral("Scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWindowTitle(page->windowTitle());
    setWindowIcon(page->windowIcon());
    setWidget(page);
    // The filter lets later title and icon changes on the page reach the frame.
    page->installEventFilter(this);
}

QWidget* PageScroller::PageIn(QWidget* frameWidget) {
    if (auto* scroller = qobject_cast<PageScroller*>(frameWidget))
        return scroller->Page();
    return frameWidget;
}

bool PageScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(widget()->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            setWindowIcon(widget()->windowIcon());
    }
    return QScrollArea::eventFilter(watched, event);
}

void PageScroller::closeEvent(QCloseEvent* event) {
    // A page that refuses to close keeps its frame open too.
    if (widget() && !widget()->close())
        event->ignore();
    else
        event->accept();
}

} // namespace mv47
