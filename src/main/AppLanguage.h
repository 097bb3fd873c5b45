#pragma once

class QApplication;
class QFont;

namespace mv47 {

// The tool speaks Simplified Chinese whatever the system's locale: Qt's own texts (OK/Cancel,
// file dialogs, context menus) come from Qt's zh_CN translations, numbers and dates follow the
// zh_CN locale, and Chinese text is drawn in the Simplified Chinese face, so no glyph takes the
// Japanese or Traditional form a C or English locale would pick.
void UseSimplifiedChinese(QApplication& app);

// Loads Qt's own Simplified Chinese translations into the application; false when they are not
// installed (the tool then shows Qt's English texts and goes on).
bool InstallQtTranslations(QApplication& app);

// The face of every window: the sans-serif Simplified Chinese face at the system's size.
QFont InterfaceFont();

} // namespace mv47
