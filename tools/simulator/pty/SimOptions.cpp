/*
 * Turns the mv47-sim command line into SimOptions, or into a message and an exit code for main to
 * print and return. ParseSimOptions registers every option on a QCommandLineParser, answers help
 * and rejects stray arguments first, then checks each value in turn and returns at the first bad
 * one. Numbers pass through NumberIn with a closed range, and baud and format together must form a
 * LineSetting that CodesFromLine accepts. The port folder comes from --port-dir, otherwise from
 * the environment value the caller passes in, and unset fault options keep the defaults of
 * SimOptions.
 */
#include "pty/SimOptions.h"

#include "model/ModuleParameters.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace mv47::sim {

namespace {

// Exit code for every rejected command line; help leaves with 0.
constexpr int UsageError = 2;

ParsedOptions Fail(const QString& message) {
    return {std::nullopt, message, UsageError};
}

// Both bounds are inclusive: against 1..255, "255" passes while "0", "12x" or text that overflows
// an int all give nullopt.
std::optional<int> NumberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

} // namespace

ParsedOptions ParseSimOptions(const QStringList& arguments, const QString& envPortDir) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated MV47 module on a pseudo-terminal. Prints \"COM<n> <tty>\" once the port is "
        "ready and serves until interrupted."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    // Because a default value is given, parser.value(com) yields "9" when --com is absent, so the
    // range check below always has text.
    const QCommandLineOption com(QStringLiteral("com"), QStringLiteral("COM number (default 9)."),
                                 QStringLiteral("N"), QStringLiteral("9"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Module baud rate (default 9600)."),
                                  QStringLiteral("B"), QStringLiteral("9600"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("Module frame format, e.g. N,8,1 (default)."),
                                    QStringLiteral("F"), QStringLiteral("N,8,1"));
    // No default here: the environment fallback is applied after parsing.
    const QCommandLineOption portDir(
        QStringLiteral("port-dir"),
        QStringLiteral("Folder for the COM<n> link (default: $MV47_PORT_DIR)."),
        QStringLiteral("DIR"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Print every frame as RX/TX spaced hex."));
    const QCommandLineOption dataMode(
        QStringLiteral("data-mode"),
        QStringLiteral("Echo user data in the application mode's framing."));
    // A value option that may repeat; all occurrences are read with values().
    const QCommandLineOption silent(QStringLiteral("silent"),
                                    QStringLiteral("Never answer this identifier (repeatable)."),
                                    QStringLiteral("ID"));
    const QCommandLineOption delay(
        QStringLiteral("delay"), QStringLiteral("Answer this many ms late."), QStringLiteral("MS"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Answer with garbage bytes."));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Send answers in two halves MS apart."),
                                   QStringLiteral("MS"));
    const QCommandLineOption echo(QStringLiteral("echo"),
                                  QStringLiteral("Echo each command before answering it."));
    const QCommandLineOption conflict(
        QStringLiteral("conflict"),
        QStringLiteral("Identity address the server reports in conflict (default 9999)."),
        QStringLiteral("ADDR"));
    const QCommandLineOption silentAfter(
        QStringLiteral("silent-after"),
        QStringLiteral("Answer this many commands, then none (as a module without power)."),
        QStringLiteral("N"));
    const QCommandLineOption wire(
        QStringLiteral("wire"),
        QStringLiteral("Keep a serial line's time: commands arrive and answers leave at the byte "
                       "rate of the module's setting."));
    // An option missing from this list makes parse report it as unknown.
    parser.addOptions({help, com, baud, format, portDir, trace, dataMode, silent, delay, garbage,
                       split, echo, conflict, silentAfter, wire});

    // parse, unlike process, neither prints nor exits, so errors come back as a message and exit
    // code 2.
    if (!parser.parse(arguments))
        return Fail(parser.errorText());
    // Help is checked before any value, so --help still shows usage alongside bad values.
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QFileInfo(arguments.value(0)).fileName());
        return {std::nullopt, usage, 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return Fail(
            QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    SimOptions options;
    const auto comNumber = NumberIn(parser.value(com), 1, 255);
    if (!comNumber)
        return Fail(QStringLiteral("--com wants a number from 1 to 255"));
    options.com = *comNumber;

    // The wide baud range only catches non-numbers; CodesFromLine then narrows to the settings the
    // module has, and ParseFrameFormat is skipped when the baud text is not a number.
    const auto baudRate = NumberIn(parser.value(baud), 1, 10'000'000);
    const auto line = baudRate ? ParseFrameFormat(parser.value(format), *baudRate) : std::nullopt;
    if (!line || !CodesFromLine(*line))
        return Fail(QStringLiteral("the module has no setting %1 %2 (baud 1200..115200, format "
                                   "N/O/E,8,1/2)")
                        .arg(parser.value(baud), parser.value(format)));
    options.line = *line;

    // An explicit but empty --port-dir does not fall back to the environment; it fails the check
    // below.
    options.portDir = parser.isSet(portDir) ? parser.value(portDir) : envPortDir;
    if (options.portDir.isEmpty())
        return Fail(QStringLiteral("no port folder: give --port-dir DIR or set MV47_PORT_DIR"));

    // A single malformed id rejects the whole command line; accepted ids keep their given order.
    for (const QString& id : parser.values(silent)) {
        if (!ParamKeyFromText(id))
            return Fail(QStringLiteral("--silent wants six uppercase hex digits, not %1").arg(id));
        options.silentIds.append(id);
    }
    // The delay may be 0 to 600000 ms, that is up to ten minutes.
    if (parser.isSet(delay)) {
        const auto ms = NumberIn(parser.value(delay), 0, 600'000);
        if (!ms)
            return Fail(QStringLiteral("--delay wants milliseconds"));
        options.delayMs = *ms;
    }
    if (parser.isSet(silentAfter)) {
        const auto count = NumberIn(parser.value(silentAfter), 0, 1'000'000);
        if (!count)
            return Fail(QStringLiteral("--silent-after wants a number of commands"));
        options.silentAfter = *count;
    }
    // Left unset, splitGapMs stays nullopt, which is distinct from an explicit 0.
    if (parser.isSet(split)) {
        const auto ms = NumberIn(parser.value(split), 0, 600'000);
        if (!ms)
            return Fail(QStringLiteral("--split wants milliseconds"));
        options.splitGapMs = *ms;
    }
    if (parser.isSet(conflict)) {
        const auto address = NumberIn(parser.value(conflict), 0, 65535);
        if (!address)
            return Fail(QStringLiteral("--conflict wants an address from 0 to 65535"));
        // The range checked above fits quint16 exactly.
        options.conflictAddress = quint16(*address);
    }
    options.trace = parser.isSet(trace);
    options.dataMode = parser.isSet(dataMode);
    options.garbage = parser.isSet(garbage);
    options.echo = parser.isSet(echo);
    options.wire = parser.isSet(wire);
    // A successful result has an empty message and exit code 0.
    return {options, {}, 0};
}

} // namespace mv47::sim
