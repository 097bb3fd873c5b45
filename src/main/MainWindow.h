#pragma once

#include "core/SharedState.h"

#include <QMainWindow>

class QMdiArea;

namespace mv47 {

// The tool's multiple-document main window (MDIForm1).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(SharedState& state, QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return mdiArea_; }

private:
    SharedState& state_;
    QMdiArea* mdiArea_ = nullptr;
};

} // namespace mv47
