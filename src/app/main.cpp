#include "app/CommandLine.h"
#include "app/DisplayGuard.h"
#include "core/SharedState.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/AppIcons.h"
#include "main/AppLanguage.h"
#include "main/MainTexts.h"
#include "main/MainWindow.h"
#include "main/ToolWiring.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTimer.h"
#include "platformui/QtUserPrompts.h"
#include "protocol/ResponseParser.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    if (const auto status = mv47::AnswerCommandLine(argc, argv))
        return *status;

    auto guard = std::make_unique<mv47::DisplayGuard>(argv[0]);
    QApplication app(argc, argv);
    guard.reset();

    QApplication::setApplicationName(mv47::MainTexts::ProductTitle);
    QApplication::setDesktopFileName(QStringLiteral(MV47_DESKTOP_ID));
    QApplication::setWindowIcon(mv47::ApplicationIcon());
    mv47::UseSimplifiedChinese(app);

    mv47::SharedState state;
    mv47::QtTimerFactory timers;
    mv47::QtSerialPort port;
    mv47::QtUserPrompts prompts;
    mv47::ResponseParser parser(state);
    mv47::SerialLink link(state, port, timers, prompts, parser);
    mv47::LinkSession session(state, parser);
    mv47::ToolServices services{state, timers, prompts, parser, link, session};

    mv47::MainWindow window(services);
    mv47::WireTool(window);
    prompts.SetParent(&window);
    window.show();
    return app.exec();
}
