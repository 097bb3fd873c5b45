/*
 * Runs one mv47ctl invocation from its arguments to an exit code. Translations are installed
 * first, then the command line is parsed. Help, version, journal and ports are answered without
 * opening any port. For the port commands it checks the write file, the read's output target and
 * the reset confirmation before planning one run per port. All PortRuns then share one event loop,
 * which quits when the last one reports Done. Afterwards the journal is flushed and each outcome
 * is printed and, for reads, saved; interruption takes precedence over success or failure in the
 * exit code.
 */
#include "ctl/CtlProgram.h"

#include "ctl/CtlJournal.h"
#include "ctl/CtlReport.h"
#include "ctl/InterruptWatch.h"
#include "ctl/PortListing.h"
#include "ctl/PortRun.h"
#include "ctl/PortRunJournal.h"
#include "ctl/ProgressDisplay.h"
#include "files/FileTexts.h"
#include "files/IniFile.h"
#include "files/ParamFile.h"
#include "files/ParamFileValues.h"
#include "link/LastKnownLink.h"
#include "link/LinkLists.h"
#include "platform/PortNames.h"
#include "platform/QtTimer.h"
#include "platform/SerialPortFactory.h"
#include "platform/UnattendedPrompts.h"
#include "protocol/ParamText.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <memory>
#include <unistd.h>

namespace mv47::ctl {

namespace {

void Print(FILE* stream, const QString& text) {
    // UTF-8 bytes are written and flushed at once, so text on the two streams appears in the order
    // it was printed.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void PrintLine(FILE* stream, const QString& text) {
    Print(stream, text + QLatin1Char('\n'));
}

// One run: the port it searches and its candidates.
struct RunPlan {
    QString label;
    QList<LinkCandidate> candidates;
};

// Where each run searches. Without --port: the last-known port, else one search over every
// port like the windows' auto-detection. With --port all: one run per port of the machine.
std::optional<QList<RunPlan>> PlanRuns(const CtlOptions& options, const CtlTexts& texts,
                                       QString& error) {
    // The last-known link orders candidates and, without --port, may choose the only port to
    // search.
    const std::optional<KnownLink> known = LoadLastKnownLink();
    const QList<PortEntry> machine = ListSerialPorts();
    QStringList names;
    for (const PortEntry& entry : machine)
        names << entry.address.Name();

    QList<RunPlan> plans;
    // An explicit --baud or --format narrows the search to that value; otherwise every listed
    // choice is tried.
    auto plan = [&](const QString& label, const QStringList& ports) {
        const QStringList bauds =
            options.baud.isEmpty() ? BaudChoices() : QStringList{options.baud};
        const QStringList formats =
            options.format.isEmpty() ? FormatChoices() : QStringList{options.format};
        QList<LinkCandidate> candidates = BuildCandidateList(ports, bauds, formats);
        // Unless told to search, the last-known rate and format go first on each port (a box
        // of modules is usually set up alike), then the usual order.
        if (known && !options.autoBaud && !options.autoFormat) {
            for (const QString& port : ports)
                candidates = PreferKnownCandidate(candidates, {port, known->baud, known->format});
        }
        plans << RunPlan{label, candidates};
    };

    // With --port all, a machine with no ports is an error rather than zero runs.
    if (options.allPorts) {
        if (names.isEmpty()) {
            error = texts.noPorts;
            return std::nullopt;
        }
        for (const QString& name : names)
            plan(name, {name});
    } else if (!options.ports.isEmpty()) {
        for (const QString& name : options.ports) {
            // Network addresses are not on the machine's list, so only serial names must be
            // present there.
            if (!PortAddress::FromName(name).IsNetwork() && !names.contains(name)) {
                error = texts.unknownPort.arg(name);
                return std::nullopt;
            }
            plan(name, {name});
        }
    } else if (known && names.contains(known->port)) {
        plan(known->port, {known->port});
    } else {
        if (names.isEmpty()) {
            error = texts.noPorts;
            return std::nullopt;
        }
        // One search over every port, labelled by the port itself when there is only one, else
        // "auto".
        plan(names.size() == 1 ? names.first() : QStringLiteral("auto"), names);
    }
    return plans;
}

// The parameter file of a write: its values by slot, after the tool's own checks.
std::optional<TextTable> LoadWriteFile(const QString& path, const CtlTexts& texts, QString& error) {
    const ParamFileValues file = ReadParamFileValues(path);
    // Problems of the file itself are reported before any value is checked.
    switch (file.problem) {
    case ParamFileValues::Problem::Unreadable:
        error = texts.fileUnreadable.arg(QDir::toNativeSeparators(path), file.reason);
        return std::nullopt;
    case ParamFileValues::Problem::NoSection:
        error = texts.noSection.arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    case ParamFileValues::Problem::None:
        break;
    }
    const QStringList problems = CheckFileValues(file.values);
    if (!problems.isEmpty()) {
        // Every value problem is reported at once, one per line, so the whole file can be
        // corrected in one pass.
        error = problems.join(QLatin1Char('\n'));
        return std::nullopt;
    }
    return file.values;
}

// With one run the given path is used as is. With several, each port gets its own file:
// "params.txt" for port COM3 becomes "params-COM3.txt". A path without a suffix takes the default
// extension without its first character.
QString OutputPathFor(const QString& path, const QString& port, bool several) {
    if (!several)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? FileTexts::Extension.mid(1) : info.suffix();
    // A network address becomes "rfc2217_10.0.0.5_4001".
    static const QRegularExpression unsafe(QStringLiteral(R"([^A-Za-z0-9.-]+)"));
    // Each run of characters other than letters, digits, '.' and '-' becomes a single '_'.
    const QString portPart = QString(port).replace(unsafe, QStringLiteral("_"));
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + portPart +
                               QLatin1Char('.') + suffix);
}

// Why the read's output file cannot be written there, before any port is opened: a target that
// exists must be a regular file (a device node or a FIFO is not replaced by one).
std::optional<QString> OutputTargetProblem(const QString& path) {
    const QFileInfo target(path);
    if (!target.exists())
        return std::nullopt;
    if (target.isDir())
        return FileTexts::ReasonIsFolder;
    if (!target.isFile())
        return FileTexts::ReasonNotRegular;
    return std::nullopt;
}

// Saves a run's parameters into its output file, or prints the file text; false on failure.
bool SaveOutput(const PortOutcome& outcome, const CtlOptions& options, bool several, FILE* out,
                FILE* err) {
    const CtlTexts& texts = Texts();
    const TextTable& saved = outcome.store;
    // For "-" the document is built in memory and written to standard output; nothing is printed
    // on the error stream.
    if (options.outputFile == StandardOutput) {
        IniDocument document;
        SaveStoreToDocument(saved, document);
        const QByteArray bytes = document.Serialise();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
        std::fflush(out);
        return true;
    }
    // The per-port path can differ from the one checked before the runs, so its target is checked
    // again here.
    const QString path = OutputPathFor(options.outputFile, outcome.label, several);
    const QString shown = QDir::toNativeSeparators(path);
    QString error = OutputTargetProblem(path).value_or(QString());
    // UpdateIniFile returns an empty text on success; the store is put into the document inside
    // its callback.
    if (error.isEmpty()) {
        error = UpdateIniFile(path,
                              [&](IniDocument& document) { SaveStoreToDocument(saved, document); });
    }
    // Saved or not, the outcome of the save goes to the error stream, so standard output is not
    // disturbed.
    PrintLine(err, error.isEmpty() ? texts.fileSaved.arg(shown)
                                   : texts.fileSaveFailed.arg(shown, error));
    return error.isEmpty();
}

bool AskReset(const CtlOptions& options, FILE* err) {
    if (options.yes)
        return true;
    // Without a terminal on standard input nobody can answer, so the reset is refused rather than
    // waiting.
    if (!::isatty(STDIN_FILENO))
        return false;
    Print(err, Texts().resetQuestion);
    QTextStream input(stdin);
    // Only "y" or "yes", in any case and with surrounding blanks ignored, confirms; anything else
    // cancels.
    const QString answer = input.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// Standard output holds one document (the JSON, or the file text of "-o -"), nothing else.
bool OutputIsOneDocument(const CtlOptions& options) {
    return options.json ||
           (options.command == Command::Read && options.outputFile == StandardOutput);
}

void PrintOutcome(const PortOutcome& outcome, const CtlOptions& options, bool several, FILE* out,
                  FILE* err) {
    const CtlTexts& texts = Texts();
    const bool document = OutputIsOneDocument(options);
    // With several runs each outcome gets a heading; it goes to the error stream when standard
    // output carries one document.
    if (several)
        PrintLine(document ? err : out,
                  QStringLiteral("== %1").arg(outcome.connection.isEmpty() ? outcome.label
                                                                           : outcome.connection));
    if (document)
        return;
    // The difference table is shown even for a failed write; the negated dryRun flag tells it
    // whether the values were written.
    if (options.command == Command::Write && !outcome.differences.isEmpty())
        Print(out, DifferenceTable(outcome.differences, texts, !options.dryRun));
    if (!outcome.ok)
        return; // the reason is on the port's summary line
    for (const QString& line : outcome.lines)
        PrintLine(out, line);
}

} // namespace

int RunCtl(const QStringList& arguments, FILE* out, FILE* err) {
    // The language is known before anything else, so every error speaks it.
    InstallTranslations(ChosenLanguage(arguments));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.options) {
        PrintLine(err, parsed.error);
        // After the error, the first line of the usage text reminds of the syntax.
        PrintLine(err, Texts().usage.Shown().section(QLatin1Char('\n'), 0, 0));
        return ExitUsage;
    }
    const CtlOptions& options = *parsed.options;
    const CtlTexts& texts = Texts();
    if (options.help) {
        Print(out, texts.usage);
        return ExitOk;
    }
    if (options.version) {
        PrintLine(out, QStringLiteral("mv47ctl " MV47_VERSION));
        return ExitOk;
    }
    if (options.command == Command::Journal) {
        const JournalListing listing = ListJournal(options);
        // The listing is written even when it is empty; its note goes to the error stream.
        std::fwrite(listing.out.constData(), 1, size_t(listing.out.size()), out);
        std::fflush(out);
        if (!listing.note.isEmpty())
            PrintLine(err, listing.note);
        return listing.ok ? ExitOk : ExitFailed;
    }
    if (options.command == Command::Ports) {
        const QStringList lines = PortListingLines(texts);
        for (const QString& line : lines)
            PrintLine(out, line);
        // Having no ports is not a failure: the run still ends with ExitOk, with a note on the
        // error stream.
        if (lines.isEmpty())
            PrintLine(err, texts.noPorts);
        return ExitOk;
    }

    QString error;
    std::optional<TextTable> file;
    // The write file is read and checked before any port is opened, so a bad file touches no
    // module.
    if (options.command == Command::Write) {
        file = LoadWriteFile(options.inputFile, texts, error);
        if (!file) {
            PrintLine(err, error);
            return ExitFailed;
        }
    }
    // An empty output name saves nothing and "-" goes to standard output, so only a real path is
    // checked in advance.
    if (options.command == Command::Read && !options.outputFile.isEmpty() &&
        options.outputFile != StandardOutput) {
        if (const auto problem = OutputTargetProblem(options.outputFile)) {
            PrintLine(err, texts.fileSaveFailed.arg(QDir::toNativeSeparators(options.outputFile),
                                                    *problem));
            return ExitUsage;
        }
    }
    // Confirmation comes before planning, so a cancelled reset opens no port.
    if (options.command == Command::Reset && !AskReset(options, err)) {
        PrintLine(err, texts.resetCancelled);
        return ExitFailed;
    }
    const std::optional<QList<RunPlan>> plans = PlanRuns(options, texts, error);
    if (!plans) {
        PrintLine(err, error);
        return ExitUsage;
    }

    // Told whether the error stream is a terminal.
    ProgressDisplay progress(err, ::isatty(::fileno(err)) != 0);
    QtTimerFactory timers;
    UnattendedPrompts prompts; // the runs report their failures themselves
    const PortRunSeams seams{timers, SystemSerialPorts(), prompts};
    // May give no journal; then no PortRunJournal is attached to any run.
    const std::unique_ptr<Journal> journal = OpenJournalFor(options);
    std::vector<std::unique_ptr<PortRun>> runs;
    QEventLoop loop;
    InterruptWatch interrupt;
    int running = 0;
    for (const RunPlan& plan : *plans) {
        // The file table is passed only for a write; other commands get a null pointer.
        auto run = std::make_unique<PortRun>(options, plan.label, plan.candidates,
                                             file ? &*file : nullptr, seams);
        QObject::connect(run.get(), &PortRun::ProgressChanged, &loop,
                         [&progress](const PortProgress& p) { progress.Show(p); });
        // Each Done lowers the counter and the last one quits the loop. All runs are counted
        // before any is started, so a run that finishes at once cannot end the loop early.
        QObject::connect(run.get(), &PortRun::Done, &loop, [&running, &loop] {
            if (--running == 0)
                loop.quit();
        });
        if (journal)
            new PortRunJournal(*run, options, *journal, run.get());
        // One interrupt reaches every run.
        QObject::connect(&interrupt, &InterruptWatch::Interrupt, run.get(), &PortRun::Interrupt);
        runs.push_back(std::move(run));
        ++running;
    }
    for (auto& run : runs)
        run->Start();
    // The loop is entered only when some run can end it.
    if (running > 0)
        loop.exec();
    // The progress display is closed before any result is printed, so results do not mix with
    // progress.
    progress.Finish();
    if (journal) {
        // Flushed only after every run is done; a problem writing the journal is reported but does
        // not change the exit code.
        if (const QString trouble = FlushJournal(*journal); !trouble.isEmpty())
            PrintLine(err, trouble);
    }

    const bool several = runs.size() > 1;
    bool allOk = true;
    QList<const PortOutcome*> outcomes;
    for (auto& run : runs) {
        const PortOutcome& outcome = run->Outcome();
        outcomes << &outcome;
        PrintOutcome(outcome, options, several, out, err);
        // SaveOutput is evaluated before allOk, so each successful run's file is saved even after
        // an earlier failure.
        if (outcome.ok && options.command == Command::Read && !options.outputFile.isEmpty())
            allOk = SaveOutput(outcome, options, several, out, err) && allOk;
        allOk = allOk && outcome.ok;
    }
    // The JSON covers every run at once and is printed after all outcomes are collected.
    if (options.json)
        Print(out, QString::fromUtf8(ResultsJson(outcomes, options)));
    for (const PortOutcome* outcome : outcomes)
        PrintLine(OutputIsOneDocument(options) ? err : out, SummaryLine(*outcome, texts));
    // An interruption decides the exit code ahead of success or failure.
    if (interrupt.Interrupted())
        return ExitInterrupted;
    return allOk ? ExitOk : ExitFailed;
}

} // namespace mv47::ctl
