// mv47-sim: a simulated MV47 module behind a pseudo-terminal, reachable as COM<n> through a
// link in the port folder. See pty/SimOptions.cpp for the command line.
#include "model/ModuleModel.h"
#include "pty/PseudoTerminal.h"
#include "pty/SimOptions.h"
#include "pty/SimServer.h"

#include <QStringList>
#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

using namespace mv47::sim;

namespace {

// Exit code for every failure after the command line was accepted; help and usage errors take
// their exit code from the parser instead.
constexpr int SetupFailure = 1;

// Stop signals are taken through a descriptor so the serve loop handles them in its own time.
int OpenStopSignals() {
    // The signals must be blocked before signalfd takes them, or their default action would end
    // the process without the serve loop seeing them; a failed mask gives -1, the same as a failed
    // signalfd.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    if (sigprocmask(SIG_BLOCK, &stopSignals, nullptr) != 0)
        return -1;
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

// Only ids listed in the options are silenced and the conflict address is set only when given, so
// the model's own defaults hold otherwise.
void Configure(ModuleModel& model, const SimOptions& options) {
    model.SetLine(options.line);
    model.SetDataMode(options.dataMode);
    for (const QString& id : options.silentIds)
        model.SetSilent(id);
    FaultSwitches& faults = model.Faults();
    faults.answerDelayMs = options.delayMs;
    faults.garbage = options.garbage;
    faults.splitGapMs = options.splitGapMs;
    faults.echoCommands = options.echo;
    faults.silentAfter = options.silentAfter;
    if (options.conflictAddress)
        model.Identity().SetConflictAddress(*options.conflictAddress);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedOptions parsed =
        ParseSimOptions(arguments, QString::fromLocal8Bit(qgetenv("MV47_PORT_DIR")));
    if (!parsed.options) {
        // Help text goes to stdout with exit 0 and errors go to stderr; a newline is added only
        // when the message lacks one.
        fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s%s", qPrintable(parsed.message),
                parsed.message.endsWith(QLatin1Char('\n')) ? "" : "\n");
        return parsed.exitCode;
    }
    const SimOptions& options = *parsed.options;

    // Blocking the stop signals before the port exists means a stop during setup waits in the
    // descriptor instead of killing the process.
    const int stopFd = OpenStopSignals();
    if (stopFd < 0) {
        perror("mv47-sim: signals");
        return SetupFailure;
    }
    QString error;
    const auto terminal = PseudoTerminal::Open(error);
    // The link is tried only when the terminal opened; either failure leaves its text in the same
    // `error`.
    const auto alias =
        terminal ? PortAlias::Create(options.portDir, options.com, terminal->SlavePath(), error)
                 : nullptr;
    if (!alias) {
        fprintf(stderr, "mv47-sim: %s\n", qPrintable(error));
        return SetupFailure;
    }

    ModuleModel model;
    Configure(model, options);
    // The ready line appears only once the link exists, and it is flushed so a reader on a pipe
    // gets it at once.
    printf("COM%d %s\n", options.com, qPrintable(terminal->SlavePath()));
    fflush(stdout);

    SimServer server(model, *terminal, options.trace, options.wire);
    // On return `alias` is destroyed before `terminal`, so the COM link goes before the slave it
    // points at closes.
    const bool clean = server.Run(stopFd);
    close(stopFd);
    return clean ? 0 : SetupFailure;
}
