#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace mv47 {

// Keeps a top-level window inside the free area of its screen, frame and all (see FitWindow), at
// its designed size where the area allows: when it is made, when it first shows (its menus and
// bars laid out, its minimum known) and when it is first exposed, which is when a window manager
// has put its frame around it and says how thick that is.
class ScreenPlacement : public QObject {
    Q_OBJECT
public:
    ScreenPlacement(QWidget& window, QSize designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QSize minimum);

    QWidget& window_;
    QSize designed_;
    bool shown_ = false;
    bool exposed_ = false;
};

} // namespace mv47
