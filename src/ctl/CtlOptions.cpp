/*
 * Turns the mv47ctl argument list into CtlOptions, or into a usage error in the installed
 * language. A Parser walks the arguments once. Options are matched by name, and their values come
 * either after '=' in a long option or from the next argument. Anything not beginning with '-',
 * and a lone '-', is collected as a positional. After the walk the first positional names the
 * command and Positionals checks the rest against what that command needs. The first failure stops
 * parsing, and its message travels back in error_.
 */
#include "ctl/CtlOptions.h"

#include "link/LinkLists.h"
#include "platform/PortAddress.h"

#include <QHash>

namespace mv47::ctl {

namespace {

// Compared without regard to case by Choice, so "AUTO" and "auto" both ask --baud or --format to
// search.
const QString Auto = QStringLiteral("auto");

// Command names match exactly and are case-sensitive; an unknown word yields nullopt.
std::optional<Command> CommandNamed(const QString& word) {
    static const QHash<QString, Command> commands{
        {QStringLiteral("ports"), Command::Ports},    {QStringLiteral("detect"), Command::Detect},
        {QStringLiteral("read"), Command::Read},      {QStringLiteral("write"), Command::Write},
        {QStringLiteral("reset"), Command::Reset},    {QStringLiteral("send"), Command::Send},
        {QStringLiteral("journal"), Command::Journal}};
    const auto found = commands.constFind(word);
    if (found == commands.cend())
        return std::nullopt;
    return *found;
}

// "all" must be written exactly so; it sets allPorts and leaves the list alone. Each
// comma-separated piece is either a network address, kept under its own Name(), or a serial name,
// trimmed and upper-cased, that must start with "COM" and be accepted by PortAddress. Duplicates
// are kept once, and repeated --port options add to the same list: " com3,COM3," gives just
// "COM3". One bad piece, or no piece at all, gives false.
bool ParsePorts(const QString& value, CtlOptions& options) {
    if (value == QLatin1String("all")) {
        options.allPorts = true;
        return true;
    }
    for (const QString& piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto network = PortAddress::ParseNetwork(piece);
        const QString name = network ? network->Name() : piece.trimmed().toUpper();
        if (!network &&
            (!PortAddress::FromName(name).IsSet() || !name.startsWith(QLatin1String("COM"))))
            return false;
        if (!options.ports.contains(name))
            options.ports << name;
    }
    return !options.ports.isEmpty();
}

class Parser {
public:
    explicit Parser(const QStringList& arguments) : arguments_(arguments), texts_(Texts()) {}

    ParsedCommandLine Run() {
        QStringList positional;
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            QString argument = arguments_[index_];
            // Everything after "--" is positional, even words beginning with '-'.
            if (argument == QLatin1String("--")) {
                positional += arguments_.mid(index_ + 1);
                break;
            }
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            // Only long options split at '=': "--port=COM3" becomes option "--port" with value
            // "COM3", while "-o=x" stays whole and is then an unknown option.
            if (argument.startsWith(QLatin1String("--")) && equals > 0) {
                inlineValue_ = argument.mid(equals + 1);
                argument.truncate(equals);
            } else {
                // Cleared for every other argument, so a value split off one option is never taken
                // by the next.
                inlineValue_.reset();
            }
            // A lone "-" counts as a positional word, not as an option.
            if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
                positional << argument;
                continue;
            }
            if (!Option(argument))
                return {std::nullopt, error_};
        }
        // Help and version need no command, so "mv47ctl --version" succeeds before the positionals
        // are looked at.
        if (options_.help || options_.version)
            return {options_, {}};
        // With no command, the error is the first line of the usage text.
        if (positional.isEmpty())
            return Fail(texts_.usage.Shown().section(QLatin1Char('\n'), 0, 0));
        const auto command = CommandNamed(positional.takeFirst());
        if (!command)
            return Fail(texts_.unknownCommand.arg(arguments_.value(FirstPositional())));
        options_.command = *command;
        return Positionals(positional);
    }

private:
    // Index of the first argument not beginning with '-', or 0 when every one does.
    qsizetype FirstPositional() const {
        for (qsizetype i = 0; i < arguments_.size(); ++i)
            if (!arguments_[i].startsWith(QLatin1Char('-')))
                return i;
        return 0;
    }

    ParsedCommandLine Fail(const QString& error) { return {std::nullopt, error}; }

    // Consumes what the chosen command needs from the positionals; any word left over afterwards
    // is an error.
    ParsedCommandLine Positionals(QStringList& positional) {
        switch (options_.command) {
        case Command::Write:
            if (positional.isEmpty())
                return Fail(texts_.missingFile);
            options_.inputFile = positional.takeFirst();
            break;
        case Command::Send:
            if (positional.isEmpty())
                return Fail(texts_.missingData);
            // All remaining words are joined with blanks: "send 01 02 03" gives the data "01 02
            // 03".
            options_.data = positional.join(QLatin1Char(' '));
            positional.clear();
            // Data made only of blanks counts as missing.
            if (options_.data.trimmed().isEmpty())
                return Fail(texts_.missingData);
            break;
        case Command::Journal:
            // The journal keeps one port per run: a listing names one port or none.
            if (options_.allPorts || options_.ports.size() > 1)
                return Fail(texts_.badValue.arg(QStringLiteral("--port"),
                                                options_.allPorts ? QStringLiteral("all")
                                                                  : options_.ports.join(u',')));
            if (options_.csv && options_.json)
                return Fail(texts_.csvOrJson);
            break;
        default:
            break;
        }
        if (!positional.isEmpty())
            return Fail(texts_.extraArgument.arg(positional.first()));
        // Standard output holds one document: the file text or the JSON, not both.
        if (options_.json && options_.outputFile == StandardOutput)
            return Fail(texts_.badValue.arg(QStringLiteral("-o"), options_.outputFile));
        return {options_, {}};
    }

    // A value split off with '=' wins. Otherwise the next argument is taken as it is, even when it
    // begins with '-', and index_ is advanced so the loop in Run skips it. At the end of the list
    // the error names the option.
    std::optional<QString> Value(const QString& option) {
        if (inlineValue_)
            return inlineValue_;
        if (index_ + 1 >= arguments_.size()) {
            error_ = texts_.missingValue.arg(option);
            return std::nullopt;
        }
        return arguments_[++index_];
    }

    // Always false, so `check || Bad(...)` records the message and fails only when the check
    // fails.
    bool Bad(const QString& option, const QString& value) {
        error_ = texts_.badValue.arg(option, value);
        return false;
    }

    // Flags and encodings are matched first, so those names never reach the list of options that
    // take a value. The last --hex, --ansi or --unicode given wins.
    bool Option(const QString& option) {
        if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
            options_.help = true;
            return true;
        }
        if (option == QLatin1String("--version"))
            return Flag(options_.version);
        if (option == QLatin1String("--json"))
            return Flag(options_.json);
        if (option == QLatin1String("--csv"))
            return Flag(options_.csv);
        if (option == QLatin1String("--no-journal"))
            return Flag(options_.noJournal);
        if (option == QLatin1String("--fast"))
            return Flag(options_.fast);
        if (option == QLatin1String("--dry-run"))
            return Flag(options_.dryRun);
        if (option == QLatin1String("--yes") || option == QLatin1String("-y"))
            return Flag(options_.yes);
        if (option == QLatin1String("--hex"))
            return Encoding(SendEncoding::Hex);
        if (option == QLatin1String("--ansi"))
            return Encoding(SendEncoding::Ansi);
        if (option == QLatin1String("--unicode"))
            return Encoding(SendEncoding::Unicode);

        static const QStringList takesValue{
            QStringLiteral("--lang"),   QStringLiteral("--port"),  QStringLiteral("--baud"),
            QStringLiteral("--format"), QStringLiteral("-o"),      QStringLiteral("--output"),
            QStringLiteral("--since"),  QStringLiteral("--until"), QStringLiteral("--module")};
        // Any other word beginning with '-' is unknown and ends parsing.
        if (!takesValue.contains(option)) {
            error_ = texts_.unknownOption.arg(option);
            return false;
        }
        const auto value = Value(option);
        if (!value)
            return false;
        if (option == QLatin1String("--lang"))
            return LanguageNamed(*value) || Bad(option, *value);
        if (option == QLatin1String("--port"))
            return ParsePorts(*value, options_) || Bad(option, *value);
        if (option == QLatin1String("--baud"))
            return Choice(*value, BaudChoices(), options_.baud, options_.autoBaud) ||
                   Bad(option, *value);
        if (option == QLatin1String("--format"))
            return Choice(value->toUpper(), FormatChoices(), options_.format,
                          options_.autoFormat) ||
                   Bad(option, *value);
        if (option == QLatin1String("--since"))
            return Date(*value, options_.since) || Bad(option, *value);
        if (option == QLatin1String("--until"))
            return Date(*value, options_.until) || Bad(option, *value);
        if (option == QLatin1String("--module")) {
            // Trimmed, so a value made only of blanks is rejected.
            options_.module = value->trimmed();
            return !options_.module.isEmpty() || Bad(option, *value);
        }
        // Only -o and --output reach this point; an empty file name is rejected, and "-" stands
        // for standard output.
        if (value->isEmpty())
            return Bad(option, *value);
        options_.outputFile = *value; // -o, --output; "-" for standard output
        return true;
    }

    bool Flag(bool& flag) {
        flag = true;
        return true;
    }

    bool Encoding(SendEncoding encoding) {
        options_.encoding = encoding;
        return true;
    }

    // A day as 2026-12-13.
    static bool Date(const QString& value, QDate& date) {
        // Surrounding blanks are ignored; an impossible day such as month 13 leaves the date
        // invalid and returns false.
        date = QDate::fromString(value.trimmed(), Qt::ISODate);
        return date.isValid();
    }

    // "auto" sets the automatic flag and clears the choice. A listed value clears the flag, so the
    // later of "--baud auto" and "--baud 9600" wins. Any other value changes nothing and returns
    // false.
    static bool Choice(const QString& value, const QStringList& choices, QString& chosen,
                       bool& automatic) {
        if (value.compare(Auto, Qt::CaseInsensitive) == 0) {
            automatic = true;
            chosen.clear();
            return true;
        }
        if (!choices.contains(value))
            return false;
        chosen = value;
        automatic = false;
        return true;
    }

    // Held by reference, so the Parser must not outlive the argument list; ParseCommandLine uses
    // it within one expression.
    const QStringList& arguments_;
    const CtlTexts& texts_;
    CtlOptions options_;
    // Shared by Run's loop and Value: Value advances it past a consumed option value.
    qsizetype index_ = 0;
    std::optional<QString> inlineValue_;
    QString error_;
};

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    // A fresh Parser for each call, so no options or errors carry over between parses.
    return Parser(arguments).Run();
}

} // namespace mv47::ctl
