/*
 * Starts the program: it answers help and version first, builds the GUI application under a
 * display guard, then shows the tool's window with any file named on the command line.
 */
#include "app/CommandLine.h"
#include "app/DisplayGuard.h"
#include "main/ToolProgram.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    if (const auto status = mv47::AnswerCommandLine(argc, argv))
        return *status;

    auto guard = std::make_unique<mv47::DisplayGuard>(argv[0]);
    QApplication app(argc, argv);
    // Resetting right after construction ends the watch and passes the held messages on.
    guard.reset();

    QApplication::setDesktopFileName(QStringLiteral(MV47_DESKTOP_ID));
    mv47::PrepareToolApplication(app);

    mv47::ToolProgram tool(mv47::FileToOpen(QApplication::arguments()));
    tool.Window().show();
    return app.exec();
}
