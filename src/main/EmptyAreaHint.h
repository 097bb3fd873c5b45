#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QMdiArea;

namespace mv47 {

// A line of help in the middle of the main window's empty area, shown while no child window is
// on screen: a window left empty (after 直接进入 without a file, or with every window closed)
// says how to go on.
class EmptyAreaHint : public QObject {
    Q_OBJECT
public:
    EmptyAreaHint(QMdiArea& area, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    QMdiArea& area_;
    QLabel* label_;
};

} // namespace mv47
