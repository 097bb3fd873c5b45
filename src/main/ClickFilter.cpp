/*
 * Watch installs this object as a widget's event filter. eventFilter records which watched object
 * took a left press, and emits Clicked when the release comes back to that widget inside its rect.
 * Both left-button events are consumed either way.
 */
#include "main/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace mv47 {

void ClickFilter::Watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        pressed_ = watched;
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool click =
        pressed_ == watched && widget && widget->rect().contains(mouse->position().toPoint());
    // Cleared on every left release, so a release with no press of its own never counts.
    pressed_ = nullptr;
    if (click)
        emit Clicked(widget);
    return true;
}

} // namespace mv47
