#pragma once

#include "link/LinkPace.h"

#include <QString>

namespace mv47::bench {

struct ReadFigures {
    bool ok = false;
    int items = 0;
    // From the start of the read (its sender armed for the first item) to its end.
    double totalMs = 0;
    // Per item: the module's answer time + the quiet interval (at the fast pace: the guard) +
    // 10 ms.
    double floorMs = 0;
    double medianAddedMs = 0; // per item: what the tool took beyond that floor
    double worstAddedMs = 0;
    double firstSendMs = 0; // from the start of the read to its first send (the sender: 10 ms)
    // From the read taking the link to its start: the wait box and the overview shown.
    double windowsMs = 0;
    // Per item, from the send to the last byte read. Over a pseudo-terminal that is the
    // simulator's own time (it takes a frame as ended after 20 ms of quiet): the line carries no
    // baud rate, so it is the same at every rate.
    double medianAnswerMs = 0;
    double cpuMsPerItem = 0; // this process's CPU time per answered item
    // Medians of the parts of the added delay: how late the quiet timer and the sender fired,
    // and how long their handlers ran (parsing the answer and arming the sender; sending).
    double quietLateMs = 0;
    double parseMs = 0;
    double senderLateMs = 0;
    double sendMs = 0;
};

struct DetectFigures {
    bool ok = false;
    int attempts = 0;
    double ms = 0; // from the start of the search to the module's answer
    // Each attempt's window (a second at the standard pace) + the last probe's answer + the
    // quiet interval (at the fast pace: the guard).
    double floorMs = 0;
    double medianOpenMs = 0; // what opening the port for one attempt took
};

struct SearchFigures {
    bool ok = false;
    double ms = 0;      // from the click to the start of the start-up read (Timer5 included)
    QString connection; // the status bar's "已连接 ..." then
};

struct IdleFigures {
    bool connected = false; // the start-up read before the idle span ended well
    double cpuMs = 0;       // CPU time over the idle span
    double seconds = 0;
    long peakRssKb = 0;
};

// How late this machine wakes a thread that sleeps in poll() for 10 ms (median of 50): the part
// of a timer's lateness that no program can take away.
double MeasureWakeLatencyMs();

// The whole tool connecting to mv47-sim on the port named `port` ("COM41" or a network address
// it lists) at `baud`, N,8,1, at `pace`: its start-up read of 37 parameters.
ReadFigures MeasureStartupRead(const QString& port, const QString& baud,
                               LinkPace pace = LinkPace::Standard);

// The connect dialog with the port `port` (a name or "自动识别") and every rate and format on
// "自动识别", from the click until the module was found and its read begins. The last connection
// is forgotten first, so every port walks its list in the usual order.
SearchFigures MeasureSearch(const QString& port);

// Auto-detection by the connect dialog over every rate and format of COM<com>, the module being
// at `settings`; `knownFirst` keeps those settings as the last connection's, so they are tried
// first, otherwise the list is walked in its usual order.
DetectFigures MeasureDetection(int com, const QString& settings, bool knownFirst,
                               LinkPace pace = LinkPace::Standard);

// After connecting and the start-up read, the CPU the whole tool takes over `seconds` of doing
// nothing, and the peak RSS.
IdleFigures MeasureIdle(int com, const QString& baud, int seconds);

} // namespace mv47::bench
