#include "ReadBench.h"

#include "TimedSerialPort.h"
#include "ctl/CtlPrompts.h"
#include "link/LastKnownLink.h"
#include "link/LinkLists.h"
#include "link/ModuleClient.h"
#include "link/SerialLink.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>

namespace mv47::bench {

namespace {

double CpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

long PeakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The tool's link on real timers and a real port, with every write and read timed.
struct BenchLink {
    QtTimerFactory timers;
    QtSerialPort port;
    TimedSerialPort timed{port};
    ctl::CtlPrompts prompts;
    ModuleClient client{timers, timed, prompts};

    // Runs the event loop until the client reports an end of `job`; false on failure.
    bool RunUntilEnd(ModuleClient::Job job, int timeoutMs = 200000) {
        QEventLoop loop;
        bool ok = false;
        auto finished =
            QObject::connect(&client, &ModuleClient::Finished, &loop, [&](ModuleClient::Job ended) {
                if (ended == job) {
                    ok = true;
                    loop.quit();
                }
            });
        auto failed =
            QObject::connect(&client, &ModuleClient::Failed, &loop, [&](ModuleClient::Job ended) {
                if (ended == job)
                    loop.quit();
            });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(finished);
        QObject::disconnect(failed);
        return ok;
    }

    bool Connect(int com, const QString& settings) {
        client.Detect({LinkCandidate{com, settings}});
        return RunUntilEnd(ModuleClient::Job::Detection);
    }
};

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

ReadFigures MeasureStartupRead(int com, const QString& settings) {
    ReadFigures figures;
    BenchLink link;
    if (!link.Connect(com, settings))
        return figures;
    const double quietMs = double(SerialLink::QuietIntervalFor(settings).count());
    link.timed.ClearEvents();
    const double cpuBefore = CpuMs();
    const qint64 startNs = link.timed.NowNs();
    link.client.ReadAll();
    figures.ok = link.RunUntilEnd(ModuleClient::Job::Read);
    const qint64 endNs = link.timed.NowNs();
    const double cpu = CpuMs() - cpuBefore;

    // Per item: from its send to the last byte of its answer is the module's; then the quiet
    // interval and the 10 ms sender belong to the protocol; the rest is the tool's.
    const auto& events = link.timed.Events();
    std::vector<qint64> sends;
    for (const auto& event : events)
        if (event.kind == TimedSerialPort::Event::Sent)
            sends.push_back(event.atNs);
    std::vector<double> added;
    double floorMs = 10; // the first sender
    for (size_t i = 0; i < sends.size(); ++i) {
        const qint64 next = i + 1 < sends.size() ? sends[i + 1] : endNs;
        qint64 lastByte = sends[i];
        for (const auto& event : events)
            if (event.kind == TimedSerialPort::Event::Received && event.atNs > sends[i] &&
                event.atNs < next)
                lastByte = event.atNs;
        const double itemFloor = (lastByte - sends[i]) / 1e6 + quietMs + 10;
        floorMs += itemFloor;
        added.push_back((next - sends[i]) / 1e6 - itemFloor);
    }
    figures.items = int(sends.size());
    figures.totalMs = (endNs - startNs) / 1e6;
    figures.floorMs = floorMs;
    figures.medianAddedMs = Median(added);
    figures.cpuMsPerItem = figures.items > 0 ? cpu / figures.items : 0;
    return figures;
}

DetectFigures MeasureDetection(int com, const QString& settings, bool knownFirst) {
    DetectFigures figures;
    BenchLink link;
    const QString port = QStringLiteral("COM%1").arg(com);
    QList<LinkCandidate> candidates = BuildCandidateList({port}, BaudChoices(), FormatChoices());
    if (knownFirst)
        candidates = PreferKnownCandidate(candidates, KnownLinkOf(port, settings));
    link.timed.ClearEvents();
    const qint64 startNs = link.timed.NowNs();
    link.client.Detect(candidates);
    figures.ok = link.RunUntilEnd(ModuleClient::Job::Detection);
    figures.ms = (link.timed.NowNs() - startNs) / 1e6;
    for (const auto& event : link.timed.Events())
        figures.attempts += event.kind == TimedSerialPort::Event::Sent ? 1 : 0;
    return figures;
}

IdleFigures MeasureIdle(int com, const QString& settings, int seconds) {
    IdleFigures figures;
    BenchLink link;
    if (link.Connect(com, settings)) {
        link.client.ReadAll();
        link.RunUntilEnd(ModuleClient::Job::Read);
    }
    const double before = CpuMs();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    figures.cpuMs = CpuMs() - before;
    figures.seconds = seconds;
    figures.peakRssKb = PeakRssKb();
    return figures;
}

} // namespace mv47::bench
