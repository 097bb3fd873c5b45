/*
 * Prepares the application's name, icon and language, and builds the tool by wiring the main
 * window with the machine's serial ports, the optional start file and the product-titled prompts.
 */
#include "main/ToolProgram.h"

#include "main/AppIcons.h"
#include "main/AppLanguage.h"
#include "main/MainTexts.h"
#include "main/ToolWiring.h"

#include <QApplication>

namespace mv47 {

void PrepareToolApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("mv47tool"));
    QApplication::setWindowIcon(ApplicationIcon());
    UseLanguage(app, ChosenLanguage(QApplication::arguments()));
}

ToolProgram::ToolProgram(const QString& fileToOpen) {
    WireTool(window_, ListSerialPorts, fileToOpen);
    // The prompts take the main window as their parent.
    prompts_.SetParent(&window_);
    prompts_.SetDefaultTitle(MainTexts::ProductTitle);
}

} // namespace mv47
