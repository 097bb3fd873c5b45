/*
 * Builds and tracks the main window's named child windows in the multiple-document area. Register
 * stores a recipe per name. Get builds a window on first use, wraps it in a PageScroller and a
 * sub-window, and files the sub-window under its name. Show maximises it, brings it to the front
 * and runs the recipe's refresh. User activations run the same refresh through
 * OnSubWindowActivated. An event filter on each frame turns a close into a hide for kept windows.
 * Destroyed frames drop out of frames_ through their QPointer, so the next Get builds them again.
 */
#include "main/ChildWindows.h"

#include "main/PageScroller.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace mv47 {

ChildWindows::ChildWindows(QMdiArea& area, QObject* parent) : QObject(parent), area_(area) {
    connect(&area_, &QMdiArea::subWindowActivated, this, &ChildWindows::OnSubWindowActivated);
}

void ChildWindows::Register(const QString& name, Recipe recipe) {
    recipes_.insert(name, std::move(recipe));
}

QMdiSubWindow* ChildWindows::SubWindowOf(const QString& name) const {
    return frames_.value(name);
}

QWidget* ChildWindows::Find(const QString& name) const {
    const QMdiSubWindow* frame = SubWindowOf(name);
    // The recipe's widget sits inside a PageScroller, so the frame's own widget is unwrapped.
    return frame ? PageScroller::PageIn(frame->widget()) : nullptr;
}

QWidget* ChildWindows::Get(const QString& name) {
    if (QWidget* widget = Find(name))
        return widget;
    const auto recipe = recipes_.constFind(name);
    // An unregistered name or an empty create function builds nothing.
    if (recipe == recipes_.constEnd() || !recipe->create)
        return nullptr;
    QWidget* widget = recipe->create();
    if (!widget)
        return nullptr;
    // A window that does not name itself takes its registry name.
    if (widget->objectName().isEmpty())
        widget->setObjectName(name);
    auto* scroller = new PageScroller(widget);
    QMdiSubWindow* frame = area_.addSubWindow(scroller);
    // The frame is deleted on close; a kept window never gets that far (see eventFilter).
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->installEventFilter(this);
    // The scroller shows with its frame. Shown here, it would make the frame show itself and,
    // under a window system that activates windows, take the front and the maximised state
    // from the window the user is looking at.
    widget->show();
    frame->hide();
    // Replaces any entry left null by a destroyed frame.
    frames_.insert(name, frame);
    return widget;
}

QWidget* ChildWindows::Show(const QString& name) {
    QWidget* widget = Get(name);
    if (!widget)
        return nullptr;
    QMdiSubWindow* frame = SubWindowOf(name);
    // showing_ keeps the activation signal from refreshing a second time, since Refresh follows
    // below.
    showing_ = true;
    frame->showMaximized();
    area_.setActiveSubWindow(frame);
    showing_ = false;
    // Recorded so the activation that follows this show is not taken as a new one.
    lastActivated_ = frame;
    Refresh(name);
    return widget;
}

void ChildWindows::Hide(const QString& name) {
    if (QMdiSubWindow* frame = SubWindowOf(name))
        frame->hide();
}

QString ChildWindows::NameOf(const QObject* frame) const {
    // A linear search; an unknown frame gives an empty name, which has no recipe.
    for (auto it = frames_.cbegin(); it != frames_.cend(); ++it) {
        if (it.value() == frame)
            return it.key();
    }
    return {};
}

void ChildWindows::Refresh(const QString& name) {
    QWidget* widget = Find(name);
    const Recipe recipe = recipes_.value(name);
    if (widget && recipe.onActivated)
        recipe.onActivated(*widget);
}

void ChildWindows::OnSubWindowActivated(QMdiSubWindow* frame) {
    // Null activations and repeats of the same frame are skipped, such as the application
    // regaining focus.
    if (showing_ || !frame || frame == lastActivated_)
        return;
    lastActivated_ = frame;
    Refresh(NameOf(frame));
}

bool ChildWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        const QString name = NameOf(watched);
        // Only kept windows are intercepted. A destroyed-on-close window lets the close through,
        // and WA_DeleteOnClose deletes its frame.
        if (!name.isEmpty() && recipes_.value(name).onClose == OnClose::Hide) {
            event->ignore();
            static_cast<QMdiSubWindow*>(watched)->hide();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mv47
