// mv47-bench: where the time of the tool goes, against simulated modules on pseudo-terminals.
// Prints figures, each with the ratio it is judged by; it asserts nothing.
#include "BenchSimulator.h"
#include "ConsoleBench.h"
#include "CtlBench.h"
#include "ReadBench.h"

#include <QApplication>
#include <cstdio>

namespace {

using namespace mv47::bench;

void Line(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void StartupRead(const QString& portFolder, const QString& baud) {
    const QString settings = baud + QStringLiteral(",N,8,1");
    BenchSimulator module(portFolder, 41, {"--baud", baud});
    if (!module.Ready())
        return Line("start-up read " + baud + ": simulator did not start");
    const ReadFigures f = MeasureStartupRead(41, settings);
    Line(QStringLiteral("start-up read %1 baud: %2 items, total %3 ms, pacing floor %4 ms, "
                        "ratio %5 (goal <= 1.02), median added delay %6 ms/item, "
                        "CPU %7 ms/item%8")
             .arg(baud)
             .arg(f.items)
             .arg(f.totalMs, 0, 'f', 1)
             .arg(f.floorMs, 0, 'f', 1)
             .arg(f.floorMs > 0 ? f.totalMs / f.floorMs : 0, 0, 'f', 3)
             .arg(f.medianAddedMs, 0, 'f', 2)
             .arg(f.cpuMsPerItem, 0, 'f', 3)
             .arg(f.ok ? QString() : QStringLiteral(" (READ FAILED)")));
}

void Detection(const QString& portFolder) {
    {
        BenchSimulator module(portFolder, 42, {"--baud", "57600", "--format", "N,8,2"});
        const DetectFigures known = MeasureDetection(42, "57600,N,8,2", true);
        Line(QStringLiteral("detection at the last-known settings: %1 ms, %2 attempt(s)%3")
                 .arg(known.ms, 0, 'f', 0)
                 .arg(known.attempts)
                 .arg(known.ok ? QString() : QStringLiteral(" (NOT FOUND)")));
    }
    {
        // The last rate and stop bits of the port's list; a pseudo-terminal carries no parity,
        // so the first format with two stop bits at that rate answers.
        BenchSimulator module(portFolder, 43, {"--baud", "115200", "--format", "E,8,2"});
        const DetectFigures last = MeasureDetection(43, "115200,E,8,2", false);
        Line(QStringLiteral("detection at the end of the port's list (115200, two stop bits): "
                            "%1 ms, %2 attempts, ratio to the last-known case %3%4")
                 .arg(last.ms, 0, 'f', 0)
                 .arg(last.attempts)
                 .arg(last.ms / 1000.0, 0, 'f', 1)
                 .arg(last.ok ? QString() : QStringLiteral(" (NOT FOUND)")));
    }
}

void Idle(const QString& portFolder) {
    BenchSimulator module(portFolder, 44, {});
    const IdleFigures f = MeasureIdle(44, "9600,N,8,1", 10);
    Line(QStringLiteral("idle after connecting: %1 ms CPU over %2 s (%3 %, goal ~0), "
                        "peak RSS %4 MiB")
             .arg(f.cpuMs, 0, 'f', 1)
             .arg(f.seconds, 0, 'f', 0)
             .arg(f.cpuMs / (f.seconds * 10.0), 0, 'f', 3)
             .arg(f.peakRssKb / 1024.0, 0, 'f', 1));
}

} // namespace

int main(int argc, char** argv) {
    // The console section builds the real console window; it needs no screen (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchPortFolder ports;
    const QStringList sections = app.arguments().mid(1);
    auto wanted = [&](const char* name) {
        return sections.isEmpty() || sections.contains(QLatin1String(name));
    };
    if (wanted("read")) {
        StartupRead(ports.Path(), "9600");
        StartupRead(ports.Path(), "115200");
    }
    if (wanted("detect"))
        Detection(ports.Path());
    if (wanted("idle"))
        Idle(ports.Path());
    if (wanted("console"))
        ConsoleFigures(ports.Path(), [](const QString& line) { Line(line); });
    if (wanted("ctl"))
        ParallelProvisioning(ports.Path(), [](const QString& line) { Line(line); });
    return 0;
}
