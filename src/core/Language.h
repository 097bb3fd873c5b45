#pragma once

#include <QLocale>
#include <QStringList>
#include <optional>

namespace mv47 {

// The languages the programs speak. Chinese is the texts as written; English comes from the
// catalogue mv47tool_en.
enum class Language { Chinese, English };

// "zh" or "en", as --lang and the remembered choice spell them.
std::optional<Language> LanguageNamed(const QString& name);
QString NameOf(Language language);

// The first of the user's interface languages that has a catalogue; Chinese otherwise, also
// for the C locale.
Language LanguageOfLocale(const QLocale& locale);

// The value of --lang (as "--lang en" or "--lang=en") when the arguments carry one.
std::optional<QString> LanguageArgument(const QStringList& arguments);

// The language chosen in the menu, remembered per user; nothing before one was chosen.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

// What a program speaks: a valid --lang, else the remembered choice, else the system locale's.
Language ChosenLanguage(const QStringList& arguments);

// Loads the catalogues of the language into the application, in place of those of an earlier call:
// the programs' own and Qt's stock texts (Chinese: Qt's zh_CN; English: Qt's English). Returns
// false when the programs' own catalogue is missing (the texts then stay Chinese).
bool InstallTranslations(Language language);

// The language whose catalogues are installed.
Language CurrentLanguage();

} // namespace mv47
