#include "main/MainWindow.h"

#include "main/MainTexts.h"

#include <QMdiArea>

namespace mv47 {

MainWindow::MainWindow(SharedState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(MainTexts::WindowCaption);
    setCentralWidget(mdiArea_);
    resize(1024, 720);
}

} // namespace mv47
