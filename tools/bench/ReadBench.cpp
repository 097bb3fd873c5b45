#include "ReadBench.h"

#include "BenchTool.h"
#include "link/CandidateWindow.h"
#include "link/JobTimings.h"
#include "link/LastKnownLink.h"
#include "link/LineTiming.h"
#include "link/SerialLink.h"
#include "platform/PortAddress.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <poll.h>
#include <utility>

namespace mv47::bench {

namespace {

using Event = TimedSerialPort::Event;

const QString AutoDetect = QStringLiteral(u"自动识别");
constexpr int ConnectTimeoutMs = 120000; // the end of a port's list comes after 54 attempts

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From a send at `sendNs` to the last byte read before `untilNs`: the module's answer time as the
// tool sees it (0 when nothing came).
double AnswerMs(const std::vector<Event>& events, qint64 sendNs, qint64 untilNs) {
    qint64 lastByteNs = sendNs;
    for (const auto& event : events)
        if (event.kind == Event::Received && event.atNs > sendNs && event.atNs < untilNs)
            lastByteNs = event.atNs;
    return (lastByteNs - sendNs) / 1e6;
}

// The times of the frames written from `fromNs` to `untilNs`.
std::vector<qint64> SendsBetween(const std::vector<Event>& events, qint64 fromNs, qint64 untilNs) {
    std::vector<qint64> sends;
    for (const auto& event : events)
        if (event.kind == Event::Sent && event.atNs >= fromNs && event.atNs <= untilNs)
            sends.push_back(event.atNs);
    return sends;
}

// The median lateness and handler time of the expiries of timers with `interval` from `fromNs`
// to `untilNs`.
std::pair<double, double> MedianExpiry(const TimedTimerFactory& timers,
                                       std::chrono::milliseconds interval, qint64 fromNs,
                                       qint64 untilNs) {
    std::vector<double> late;
    std::vector<double> work;
    for (const auto& expiry : timers.Expiries())
        if (expiry.interval == interval && expiry.atNs >= fromNs && expiry.atNs <= untilNs) {
            late.push_back(expiry.lateNs / 1e6);
            work.push_back(expiry.handlerNs / 1e6);
        }
    return {Median(late), Median(work)};
}

// How long the link waits after an answer's last byte before it takes the answer: the quiet
// interval, or at the fast pace the guard.
std::chrono::milliseconds HandOnWait(const QString& settings, LinkPace pace) {
    return pace == LinkPace::Fast ? AnswerGuardFor(settings)
                                  : SerialLink::QuietIntervalFor(settings);
}

// When the timer with `interval` whose first expiry at or after `fromNs` was armed; `fromNs`
// when none expired.
qint64 FirstArmedNs(const TimedTimerFactory& timers, std::chrono::milliseconds interval,
                    qint64 fromNs) {
    for (const auto& expiry : timers.Expiries())
        if (expiry.interval == interval && expiry.atNs >= fromNs)
            return expiry.atNs - expiry.lateNs -
                   std::chrono::duration_cast<std::chrono::nanoseconds>(interval).count();
    return fromNs;
}

QString PortName(int com) {
    return PortAddress::Local(com).Name();
}

// Connects the tool to the module on `port` at `baud`, N,8,1, and waits for the start-up read
// to end. The read's start and end, or nullptr for each that did not come.
std::pair<const BenchTool::JobChange*, const BenchTool::JobChange*>
ConnectAndRead(BenchTool& tool, const QString& port, const QString& baud) {
    const qint64 clickNs = tool.Connect(port, baud, QStringLiteral("N,8,1"));
    if (clickNs < 0)
        return {};
    tool.RunUntil([&] { return tool.ReadDone() || !tool.Prompts().messages.isEmpty(); },
                  ConnectTimeoutMs);
    const BenchTool::JobChange* start =
        tool.FirstChangeTo(BenchTool::JobKind::Other, clickNs); // the search was first
    const BenchTool::JobChange* end =
        start ? tool.FirstChangeFrom(BenchTool::JobKind::Other, start->atNs) : nullptr;
    return {start, end};
}

} // namespace

double MeasureWakeLatencyMs() {
    constexpr int SleepMs = 10;
    std::vector<double> late;
    QElapsedTimer clock;
    for (int i = 0; i < 50; ++i) {
        clock.start();
        ::poll(nullptr, 0, SleepMs);
        late.push_back(clock.nsecsElapsed() / 1e6 - SleepMs);
    }
    return Median(late);
}

ReadFigures MeasureStartupRead(const QString& port, const QString& baud, LinkPace pace) {
    ReadFigures figures;
    BenchTool tool(pace);
    const auto [start, end] = ConnectAndRead(tool, port, baud);
    if (start == nullptr || end == nullptr)
        return figures;
    figures.ok = tool.ReadDone() && tool.Prompts().messages.isEmpty();
    // The read starts when it arms its sender for the first item; the wait box and the overview
    // are shown between the job change and that, and are timed apart.
    const auto sender = JobTiming::StartupRead.sender;
    const qint64 startNs = FirstArmedNs(tool.timers, sender, start->atNs);
    const qint64 endNs = end->atNs;
    const double quietMs = double(HandOnWait(baud, pace).count());
    const double senderMs = double(sender.count());

    // Per item: from its send to the last byte of its answer is the module's; then the quiet
    // interval (or the guard) and the sender belong to the protocol; the rest is the tool's.
    const auto& events = tool.Port().Events();
    const std::vector<qint64> sends = SendsBetween(events, startNs, endNs);
    std::vector<double> added;
    std::vector<double> answers;
    double floorMs = senderMs; // the first send
    for (size_t i = 0; i < sends.size(); ++i) {
        const qint64 next = i + 1 < sends.size() ? sends[i + 1] : endNs;
        const double answerMs = AnswerMs(events, sends[i], next);
        const double itemFloor = answerMs + quietMs + senderMs;
        floorMs += itemFloor;
        answers.push_back(answerMs);
        added.push_back((next - sends[i]) / 1e6 - itemFloor);
    }
    figures.items = int(sends.size());
    figures.windowsMs = (startNs - start->atNs) / 1e6;
    figures.firstSendMs = sends.empty() ? 0 : (sends.front() - startNs) / 1e6;
    figures.totalMs = (endNs - startNs) / 1e6;
    figures.floorMs = floorMs;
    figures.medianAddedMs = Median(added);
    figures.worstAddedMs = added.empty() ? 0 : *std::max_element(added.begin(), added.end());
    figures.medianAnswerMs = Median(answers);
    figures.cpuMsPerItem = figures.items > 0 ? (end->cpuMs - start->cpuMs) / figures.items : 0;
    std::tie(figures.quietLateMs, figures.parseMs) =
        MedianExpiry(tool.timers, HandOnWait(baud, pace), startNs, endNs);
    std::tie(figures.senderLateMs, figures.sendMs) =
        MedianExpiry(tool.timers, sender, startNs, endNs);
    return figures;
}

DetectFigures MeasureDetection(int com, const QString& settings, bool knownFirst, LinkPace pace) {
    DetectFigures figures;
    // Without a last-known connection on this port the search walks its list in the usual order.
    SaveLastKnownLink(knownFirst ? KnownLinkOf(PortName(com), settings) : KnownLink{});
    BenchTool tool(pace);
    const qint64 clickNs = tool.Connect(PortName(com), AutoDetect, AutoDetect);
    if (clickNs < 0)
        return figures;
    const auto searchEnded = [&] {
        return tool.FirstChangeFrom(BenchTool::JobKind::Search, clickNs) != nullptr;
    };
    tool.RunUntil(searchEnded, ConnectTimeoutMs);
    const BenchTool::JobChange* end = tool.FirstChangeFrom(BenchTool::JobKind::Search, clickNs);
    if (end == nullptr)
        return figures;
    figures.ok = tool.Prompts().messages.isEmpty();
    figures.ms = (end->atNs - clickNs) / 1e6;
    const auto& events = tool.Port().Events();
    const std::vector<qint64> sends = SendsBetween(events, clickNs, end->atNs);
    figures.attempts = int(sends.size());
    std::vector<double> opens;
    QStringList tried; // the settings of each attempt, in order
    for (const auto& event : events)
        if (event.kind == Event::Opened && event.atNs >= clickNs && event.atNs <= end->atNs) {
            opens.push_back(event.durationNs / 1e6);
            tried << event.settings;
        }
    // The first attempt is due one window after the click, each later one a window of the
    // attempt before it after that one; then the answer and the wait before it is taken.
    double windowsMs = 0;
    for (qsizetype i = 0; i < tried.size(); ++i)
        windowsMs += double(CandidateWindow::For(tried[i == 0 ? 0 : i - 1], pace).count());
    figures.floorMs = windowsMs + (sends.empty() ? 0 : AnswerMs(events, sends.back(), end->atNs)) +
                      double(HandOnWait(settings, pace).count());
    figures.medianOpenMs = Median(opens);
    return figures;
}

SearchFigures MeasureSearch(const QString& port) {
    SearchFigures figures;
    SaveLastKnownLink(KnownLink{});
    BenchTool tool;
    const qint64 clickNs = tool.Connect(port, AutoDetect, AutoDetect);
    if (clickNs < 0)
        return figures;
    const auto readBegan = [&] {
        return tool.FirstChangeTo(BenchTool::JobKind::Other, clickNs) != nullptr ||
               !tool.Prompts().messages.isEmpty();
    };
    tool.RunUntil(readBegan, ConnectTimeoutMs);
    const BenchTool::JobChange* read = tool.FirstChangeTo(BenchTool::JobKind::Other, clickNs);
    if (read == nullptr)
        return figures;
    figures.ok = tool.Prompts().messages.isEmpty();
    figures.ms = (read->atNs - clickNs) / 1e6;
    figures.connection = tool.LinkPanelText();
    return figures;
}

IdleFigures MeasureIdle(int com, const QString& baud, int seconds) {
    IdleFigures figures;
    BenchTool tool;
    ConnectAndRead(tool, PortName(com), baud);
    figures.connected = tool.ReadDone();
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
