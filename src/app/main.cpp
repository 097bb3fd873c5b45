#include "core/SharedState.h"
#include "main/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mv47::SharedState state;
    mv47::MainWindow window(state);
    window.show();
    return app.exec();
}
