/*
 * Answers the command line in two steps. AnswerCommandLine runs before the GUI application exists:
 * it builds a short-lived core application so the chosen language's translations apply, then
 * prints help or version to standard output and returns an exit status. FileToOpen runs later on
 * the arguments left after Qt has removed its own options, and picks the parameter file from them.
 */
#include "app/CommandLine.h"

#include "app/AppTexts.h"
#include "core/Language.h"
#include "main/MainTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace mv47 {

namespace {

void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

bool Is(const char* argument, const char* shortForm, const char* longForm) {
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

// The name shown in the usage text is argv[0]'s file name, so "/usr/bin/mv47tool" gives
// "mv47tool"; a fixed name is used when argc is 0. Arguments are checked in order and the first -h
// or -v decides, so "-v -h" prints the version.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                     : QStringLiteral("mv47tool");
    // The answers speak the windows' language; a core application holds its catalogue.
    QCoreApplication application(argc, argv);
    // This must follow the application's construction, because QCoreApplication::arguments() is
    // read from it to find --lang.
    InstallTranslations(ChosenLanguage(QCoreApplication::arguments()));
    for (int index = 1; index < argc; ++index) {
        if (Is(argv[index], "-h", "--help")) {
            Print(AppTexts::Usage.arg(program));
            return 0;
        }
        if (Is(argv[index], "-v", "--version")) {
            Print(QStringLiteral("mv47tool " MV47_VERSION "\n") + MainTexts::WindowCaption() +
                  QLatin1Char('\n'));
            return 0;
        }
    }
    return std::nullopt;
}

QString FileToOpen(const QStringList& arguments) {
    // Index 1 skips the program's name, and "--lang" also skips its value, so "--lang en a.MV47"
    // returns "a.MV47". Any argument starting with '-' is passed over.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--lang"))
            ++index; // its value
        else if (!arguments[index].startsWith(QLatin1Char('-')))
            return arguments[index];
    }
    return {};
}

} // namespace mv47
