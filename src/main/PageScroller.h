#pragma once

#include <QScrollArea>

namespace mv47 {

// The scroll area a child window sits in inside its sub-window frame: on a small or scaled
// screen the window keeps its layout and scroll bars appear instead of cut-off controls. The
// frame takes its title and icon from the window, and a close reaches the window as before.
class PageScroller : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScroller(QWidget* page);
    QWidget* Page() const { return widget(); }

    // The window inside a sub-window frame's scroller, or the frame's widget itself.
    static QWidget* PageIn(QWidget* frameWidget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace mv47
