#include "main/AppLanguage.h"

#include "main/ChineseFaces.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mv47 {

namespace {
const QLocale SimplifiedChinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
} // namespace

bool InstallQtTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(SimplifiedChinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

QFont InterfaceFont() {
    QFont font = QApplication::font();
    font.setFamilies(ChineseFaces::Sans);
    return font;
}

void UseSimplifiedChinese(QApplication& app) {
    QLocale::setDefault(SimplifiedChinese);
    InstallQtTranslations(app);
    QApplication::setFont(InterfaceFont());
}

} // namespace mv47
