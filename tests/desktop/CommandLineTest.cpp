// The program answers --help and --version without a display, and says in one line that a
// display is missing instead of Qt's abort.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The exit code stays -1 when the tool did not finish normally within the time limit.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool with no display by removing both display variables and forcing the xcb platform.
// A given locale goes into LC_ALL, and LANGUAGE is emptied so it cannot override the locale's
// language.
ToolRun RunWithoutDisplay(const QStringList& arguments, const QString& locale = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        environment.insert(u"LC_ALL"_s, locale);
        environment.insert(u"LANGUAGE"_s, QString());
    }
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        environment.remove(name);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(MV47_TOOL_PROGRAM), arguments);
    ToolRun run;
    // Waits a minute at most; a timeout or crash returns the run with exit code -1 and no output,
    // which fails the callers' checks.
    if (!tool.waitForFinished(60'000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    // --help and -h print the usage text, and --version prints the name, version and program
    // title. With -platform xcb placed before it, -v still prints the name and version line. Every
    // case must exit 0 with nothing on standard error.
    const struct {
        QStringList arguments;
        QString printed;
    } cases[] = {
        {{u"--help"_s}, u"--version"_s},
        {{u"-h"_s}, u"--help"_s},
        {{u"--version"_s}, u"mv47tool " MV47_VERSION "\nQM52T0200 MV47设置及测试软件\n"_s},
        {{u"-platform"_s, u"xcb"_s, u"-v"_s}, u"mv47tool " MV47_VERSION "\n"_s},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.contains(c.printed)) << run.out.toStdString();
        EXPECT_EQ(run.err, QString()) << run.err.toStdString();
    }
}

// The help speaks the locale's language when there is a catalogue for it, Chinese otherwise,
// unless --lang says.
TEST(CommandLine, HelpFollowsTheLocaleUnlessALanguageIsAskedFor) {
    // Uses an empty configuration folder, so no language chosen earlier is read. It is set in this
    // process's environment, which RunWithoutDisplay copies to the tool.
    const QTemporaryDir settings; // no language chosen in the menu
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    const struct {
        QString locale;
        QStringList arguments;
        QString start;
    } cases[] = {
        {u"en_US.UTF-8"_s, {u"--help"_s}, u"Usage: "_s},
        {u"zh_CN.UTF-8"_s, {u"--help"_s}, u"用法："_s},
        {u"C.UTF-8"_s, {u"--help"_s}, u"用法："_s},
        {u"de_DE.UTF-8"_s, {u"--help"_s}, u"用法："_s},
        {u"C.UTF-8"_s, {u"--lang"_s, u"en"_s, u"--help"_s}, u"Usage: "_s},
        {u"en_US.UTF-8"_s, {u"--lang"_s, u"zh"_s, u"--help"_s}, u"用法："_s},
    };
    // Only en_US leads to English through the locale; zh_CN, C and de_DE all give Chinese, and
    // --lang wins over the locale either way.
    for (const auto& c : cases) {
        const ToolRun run = RunWithoutDisplay(c.arguments, c.locale);
        EXPECT_TRUE(run.out.startsWith(c.start))
            << c.locale.toStdString() << ' ' << c.arguments.join(' ').toStdString() << '\n'
            << run.out.toStdString();
    }
    qunsetenv("XDG_CONFIG_HOME");
}

// Without arguments the tool tries to open its window. It must exit 1 with exactly one line on
// standard error, starting with the tool's name and naming DISPLAY.
TEST(CommandLine, AMissingDisplayIsOneClearLine) {
    const ToolRun run = RunWithoutDisplay({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(u"mv47tool："_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"DISPLAY"_s)) << run.err.toStdString();
}

} // namespace
