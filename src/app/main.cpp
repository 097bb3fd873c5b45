#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/AppIcons.h"
#include "main/MainTexts.h"
#include "main/MainWindow.h"
#include "main/ToolWiring.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTimer.h"
#include "platform/QtUserPrompts.h"
#include "protocol/ResponseParser.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(mv47::MainTexts::ProductTitle);
    QApplication::setWindowIcon(mv47::ApplicationIcon());

    mv47::SharedState state;
    mv47::QtTimerFactory timers;
    mv47::QtSerialPort port;
    mv47::QtUserPrompts prompts;
    mv47::ResponseParser parser(state);
    mv47::SerialLink link(state, port, timers, prompts, parser);
    mv47::ToolServices services{state, timers, prompts, parser, link};

    mv47::MainWindow window(services);
    mv47::WireTool(window);
    prompts.SetParent(&window);
    window.show();
    return app.exec();
}
