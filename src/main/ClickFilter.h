#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace mv47 {

// Turns a left-button press and release over a watched widget into Clicked(widget), for
// captions, pictures and box backgrounds that react to a click. The filter takes those mouse
// events, so a click on a watched child does not also count for its watched parent.
class ClickFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Watch(QWidget* widget);

Q_SIGNALS:
    void Clicked(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> pressed_;
};

} // namespace mv47
