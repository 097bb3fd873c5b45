/*
 * Decides the interface language and loads its translation catalogues into the application.
 * ChosenLanguage tries the --lang argument, then the value stored in per-user settings, then the
 * system locale. InstallTranslations first removes and deletes every translator an earlier call
 * loaded, then loads the new ones and records the language for CurrentLanguage. The file-level
 * Installed and Loaded hold that state between calls.
 */
#include "core/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <utility>

namespace mv47 {

namespace {

const QString Organisation = QStringLiteral("mv47tool");
const QString LanguageKey = QStringLiteral("Interface/language");

// Chinese until an install succeeds; Chinese needs no catalogue of the tool's own.
Language Installed = Language::Chinese;
// The catalogues loaded last: a later choice replaces them.
QList<QTranslator*> Loaded;

// Next to the programs in the build tree and in the installed tree alike.
QString CatalogueFolder() {
    // Relative to the executable's folder, so the share folder must sit beside the programs'
    // folder.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/mv47tool/translations"));
}

bool Load(const QString& name, const QString& folder) {
    // Parented to the application so a translator UnloadAll never removes is still deleted with
    // it; the destroyed hook keeps Loaded from holding a dangling pointer.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    Loaded << translator;
    QObject::connect(translator, &QObject::destroyed,
                     [translator] { Loaded.removeOne(translator); });
    // Returns the install result; the translator stays in Loaded even if installing fails, so the
    // next UnloadAll still deletes it.
    return QCoreApplication::installTranslator(translator);
}

void UnloadAll() {
    // The list is taken out first, so the destroyed handlers' removeOne runs on the empty list,
    // not on the one being iterated.
    const QList<QTranslator*> loaded = std::exchange(Loaded, {});
    for (QTranslator* translator : loaded) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

std::optional<Language> LanguageNamed(const QString& name) {
    if (name == QLatin1String("zh"))
        return Language::Chinese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString NameOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

Language LanguageOfLocale(const QLocale& locale) {
    for (const QString& tag : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::English)
            return Language::English;
        if (language == QLocale::Chinese)
            return Language::Chinese;
    }
    return Language::Chinese;
}

std::optional<QString> LanguageArgument(const QStringList& arguments) {
    const QString joined = QStringLiteral("--lang=");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // A bare --lang as the last argument has no value and is passed over.
        if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(joined))
            return arguments[i].mid(joined.size());
    }
    return std::nullopt;
}

std::optional<Language> RememberedLanguage() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation,
                             Organisation);
    return LanguageNamed(settings.value(LanguageKey).toString());
}

void RememberLanguage(Language language) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
    settings.setValue(LanguageKey, NameOf(language));
}

Language ChosenLanguage(const QStringList& arguments) {
    if (const auto argument = LanguageArgument(arguments)) {
        if (const auto language = LanguageNamed(*argument))
            return *language;
    }
    if (const auto remembered = RememberedLanguage())
        return *remembered;
    return LanguageOfLocale(QLocale::system());
}

bool InstallTranslations(Language language) {
    UnloadAll();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::Chinese) {
        Installed = Language::Chinese;
        // The Qt catalogue's result is ignored: the Chinese texts are the originals, so the switch
        // succeeds without it.
        Load(QStringLiteral("qtbase_zh_CN"), qtFolder);
        return true;
    }
    if (!Load(QStringLiteral("mv47tool_en"), CatalogueFolder()))
        return false;
    Installed = Language::English;
    Load(QStringLiteral("qtbase_en"), qtFolder);
    return true;
}

Language CurrentLanguage() {
    return Installed;
}

} // namespace mv47
