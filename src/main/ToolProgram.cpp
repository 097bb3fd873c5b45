#include "main/ToolProgram.h"

#include "main/AppIcons.h"
#include "main/AppLanguage.h"
#include "main/MainTexts.h"
#include "main/ToolWiring.h"

#include <QApplication>

namespace mv47 {

void PrepareToolApplication(QApplication& app) {
    QApplication::setApplicationName(MainTexts::ProductTitle);
    QApplication::setWindowIcon(ApplicationIcon());
    UseSimplifiedChinese(app);
}

ToolProgram::ToolProgram() {
    WireTool(window_);
    prompts_.SetParent(&window_);
}

} // namespace mv47
