#include "pages/ReadOnlyLook.h"

#include <QEvent>
#include <QLineEdit>

namespace mv47 {

namespace {

// A style sheet rather than a palette: the change marks set and clear the box's palette.
const QString ReadOnlyStyle = QStringLiteral("QLineEdit { background: palette(window); }");

void ApplyLook(QLineEdit* box) {
    box->setStyleSheet(box->isReadOnly() ? ReadOnlyStyle : QString());
}

class ReadOnlyWatcher : public QObject {
public:
    explicit ReadOnlyWatcher(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange)
            ApplyLook(static_cast<QLineEdit*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepReadOnlyLook(QLineEdit* box) {
    new ReadOnlyWatcher(box);
    ApplyLook(box);
}

} // namespace mv47
