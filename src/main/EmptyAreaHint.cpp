#include "main/EmptyAreaHint.h"

#include <QChildEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace mv47 {

EmptyAreaHint::EmptyAreaHint(QMdiArea& area, const QString& text)
    : QObject(&area), area_(area), label_(new QLabel(text, area.viewport())) {
    label_->setObjectName(QStringLiteral("EmptyAreaHint"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Child windows are children of the viewport: each is watched for showing and hiding.
    area.viewport()->installEventFilter(this);
    Update();
}

bool EmptyAreaHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == area_.viewport())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
        // After the event: a window being hidden still counts as shown while it is told so.
        QMetaObject::invokeMethod(this, &EmptyAreaHint::Update, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

void EmptyAreaHint::Update() {
    const QList<QMdiSubWindow*> windows = area_.subWindowList();
    const bool empty =
        std::none_of(windows.begin(), windows.end(),
                     [](const QMdiSubWindow* window) { return window->isVisible(); });
    label_->setGeometry(area_.viewport()->rect());
    label_->setVisible(empty);
}

} // namespace mv47
