#pragma once

#include "core/Language.h"

class QApplication;
class QFont;

namespace mv47 {

// Puts the windows into the language: its catalogues (the tool's and Qt's own texts: OK/Cancel,
// file dialogs, context menus), its locale for numbers and dates, and the interface face. Chinese
// text is drawn in the Simplified Chinese face in either language, so no glyph takes the
// Japanese or Traditional form a C or English locale would pick.
void UseLanguage(QApplication& app, Language language);
inline void UseSimplifiedChinese(QApplication& app) {
    UseLanguage(app, Language::Chinese);
}

// The face of every window: the sans-serif Simplified Chinese face at the system's size.
QFont InterfaceFont();

} // namespace mv47
