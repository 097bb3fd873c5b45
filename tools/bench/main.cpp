// mv47-bench: where the time of the tool goes, against simulated modules on pseudo-terminals.
// Prints figures, each with the ratio it is judged by; it asserts nothing.
#include "BenchSimulator.h"
#include "ConsoleBench.h"
#include "CtlBench.h"
#include "FastBench.h"
#include "JournalBench.h"
#include "NetworkBench.h"
#include "QuietPlatformMessages.h"
#include "ReadBench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace mv47::bench;

// Flushes after every line so each figure shows up as soon as its section ends, even when the
// output goes to a pipe or a file rather than a terminal.
void Line(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Runs one simulated module on number 41 at the given rate for the length of the call, then prints
// two lines: the totals with their ratio to the pacing floor, and the per-item medians that split
// the time the tool adds.
void StartupRead(const QString& portFolder, const QString& baud) {
    BenchSimulator module(portFolder, 41, {"--baud", baud});
    if (!module.Ready())
        return Line("start-up read " + baud + ": simulator did not start");
    // The simulator was started with number 41 and the measurement opens COM41, so the two numbers
    // must stay equal or nothing answers.
    const ReadFigures f = MeasureStartupRead(QStringLiteral("COM41"), baud);
    // The ratio is total time over the pacing floor, and a zero floor prints 0 instead of dividing
    // by zero; for example, 1020 ms over a 1000 ms floor gives 1.0200, right at the goal.
    Line(QStringLiteral("start-up read %1 baud: %2 items, total %3 ms, pacing floor %4 ms, "
                        "ratio %5 (goal <= 1.02)%6")
             .arg(baud)
             .arg(f.items)
             .arg(f.totalMs, 0, 'f', 1)
             .arg(f.floorMs, 0, 'f', 1)
             .arg(f.floorMs > 0 ? f.totalMs / f.floorMs : 0, 0, 'f', 4)
             .arg(f.ok ? QString() : QStringLiteral(" (READ FAILED)")));
    // Each arg call fills the lowest-numbered placeholder still left, so the eighth call fills %8
    // even though %8 stands before %3 in the text. The share of a core is CPU per item times items
    // over total time: 0.5 ms × 200 items over 1000 ms gives 10.0 %.
    Line(
        QStringLiteral("  per item, medians: the simulator's answer %1 ms; added by the tool %2 ms "
                       "(worst %8) = quiet timer late %3 + taking the answer in %4 + sender late "
                       "%5 + send %6 ms; CPU %7 ms/item (%9 % of a core); first send %10 ms "
                       "after the start (the sender's 10 ms); the wait box and overview shown "
                       "in %11 ms before it")
            .arg(f.medianAnswerMs, 0, 'f', 2)
            .arg(f.medianAddedMs, 0, 'f', 3)
            .arg(f.quietLateMs, 0, 'f', 3)
            .arg(f.parseMs, 0, 'f', 3)
            .arg(f.senderLateMs, 0, 'f', 3)
            .arg(f.sendMs, 0, 'f', 3)
            .arg(f.cpuMsPerItem, 0, 'f', 3)
            .arg(f.worstAddedMs, 0, 'f', 2)
            .arg(f.totalMs > 0 ? f.cpuMsPerItem * f.items * 100 / f.totalMs : 0, 0, 'f', 1)
            .arg(f.firstSendMs, 0, 'f', 1)
            .arg(f.windowsMs, 0, 'f', 1));
}

// The ratio is elapsed time over the floor, with 0 printed for a zero floor; " (NOT FOUND)" marks
// a detection that did not succeed.
QString DetectionLine(const QString& what, const DetectFigures& f) {
    return QStringLiteral("detection %1: %2 ms, %3 attempt(s), floor %4 ms, ratio %5; "
                          "opening the port %6 ms%7")
        .arg(what)
        .arg(f.ms, 0, 'f', 0)
        .arg(f.attempts)
        .arg(f.floorMs, 0, 'f', 0)
        .arg(f.floorMs > 0 ? f.ms / f.floorMs : 0, 0, 'f', 4)
        .arg(f.medianOpenMs, 0, 'f', 1)
        .arg(f.ok ? QString() : QStringLiteral(" (NOT FOUND)"));
}

// Each braced block ends its simulator's lifetime before the next block builds one on another port
// number.
void Detection(const QString& portFolder) {
    {
        // The simulator's rate and format here are the same as the settings string handed to
        // MeasureDetection.
        BenchSimulator module(portFolder, 42, {"--baud", "57600", "--format", "N,8,2"});
        Line(DetectionLine(QStringLiteral("at the last-known settings"),
                           MeasureDetection(42, "57600,N,8,2", true)));
    }
    {
        // The last rate and stop bits of the port's list; a pseudo-terminal carries no parity,
        // so the first format with two stop bits at that rate answers.
        BenchSimulator module(portFolder, 43, {"--baud", "115200", "--format", "E,8,2"});
        Line(DetectionLine(QStringLiteral("at the end of the port's list (115200, two stop bits)"),
                           MeasureDetection(43, "115200,E,8,2", false)));
    }
}

// The percentage is CPU ms over (seconds × 10), because ms over seconds × 1000, times 100, reduces
// to that; for example, 5 ms over 10 s is 0.050 %.
void Idle(const QString& portFolder) {
    BenchSimulator module(portFolder, 44, {});
    const IdleFigures f = MeasureIdle(44, QStringLiteral("9600"), 10);
    Line(QStringLiteral("idle after connecting and reading: %1 ms CPU over %2 s (%3 % of a core, "
                        "goal ~0), peak RSS %4 MiB%5")
             .arg(f.cpuMs, 0, 'f', 1)
             .arg(f.seconds, 0, 'f', 0)
             .arg(f.cpuMs / (f.seconds * 10.0), 0, 'f', 3)
             .arg(f.peakRssKb / 1024.0, 0, 'f', 1)
             .arg(f.connected ? QString() : QStringLiteral(" (NOT CONNECTED)")));
}

} // namespace

// Each section runs only when it is named on the command line or when no names are given, always
// in this order and each printing its own lines.
int main(int argc, char** argv) {
    // The tool's windows are built in this process; they need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tool keeps its last connection per user: the benchmark's go to a folder of its own.
    QTemporaryDir config;
    // This has to happen before QApplication is built; the folder is removed when config goes out
    // of scope at the end of main.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QuietPlatformMessages();
    QApplication app(argc, argv);
    BenchPortFolder ports;
    // Everything after the program name is a section name; for example, "mv47-bench read idle"
    // runs only those two sections.
    const QStringList sections = app.arguments().mid(1);
    auto wanted = [&](const char* name) {
        return sections.isEmpty() || sections.contains(QLatin1String(name));
    };
    // The machine's wake latency is printed first, so it can be set against the "late" figures in
    // the read lines that follow.
    if (wanted("read")) {
        Line(QStringLiteral("this machine wakes a sleeping thread %1 ms late (median)")
                 .arg(MeasureWakeLatencyMs(), 0, 'f', 3));
        StartupRead(ports.Path(), "9600");
        StartupRead(ports.Path(), "115200");
    }
    if (wanted("detect"))
        Detection(ports.Path());
    if (wanted("idle"))
        Idle(ports.Path());
    if (wanted("fast"))
        FastPace(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("network"))
        ServedRead(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("search"))
        EveryPortAtOnce(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("console"))
        ConsoleFigures(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("ctl"))
        ParallelProvisioning(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("journal"))
        JournalFiltering([](const QString& line) { Line(line); });
    return 0;
}
