/*
 * Installs the catalogues for the chosen language, falling back to Chinese when they fail to load.
 * It then sets the default locale for the language that ended up current. For Chinese, it also
 * installs a translator that supplies the file-dialog kind names. Last, it sets the application
 * font to the Simplified Chinese sans face.
 */
#include "main/AppLanguage.h"

#include "main/ChineseFaces.h"
#include "main/MainTexts.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTranslator>

namespace mv47 {

namespace {

const QLocale SimplifiedChinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

// Qt 6 names the kinds of file-dialog entries under a context that its zh_CN catalogue does not
// have yet; without this the dialogs' type column says "Folder".
class FileKindTranslations : public QTranslator {
public:
    using QTranslator::QTranslator;
    // It loads no file, so it reports itself non-empty so that it counts as a real translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        // An empty result means untranslated, so other contexts fall through to the other
        // installed translators.
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const struct {
            const char* source;
            const UiText& text;
        } kinds[] = {{"Drive", MainTexts::DriveKind},
                     {"Folder", MainTexts::FolderKind},
                     {"Shortcut", MainTexts::ShortcutKind},
                     {"Alias", MainTexts::ShortcutKind},
                     {"Unknown", MainTexts::UnknownKind}};
        for (const auto& kind : kinds) {
            if (qstrcmp(source, kind.source) == 0)
                return kind.text;
        }
        return {};
    }
};

} // namespace

QFont InterfaceFont() {
    QFont font = QApplication::font();
    font.setFamilies(ChineseFaces::Sans);
    return font;
}

void UseLanguage(QApplication& app, Language language) {
    if (!InstallTranslations(language))
        InstallTranslations(Language::Chinese);
    // Checks CurrentLanguage rather than `language`, so the locale follows the fallback when the
    // requested catalogues failed.
    if (CurrentLanguage() == Language::Chinese) {
        QLocale::setDefault(SimplifiedChinese);
        QApplication::installTranslator(new FileKindTranslations(&app));
    } else {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    QApplication::setFont(InterfaceFont());
}

} // namespace mv47
