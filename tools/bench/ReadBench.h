#pragma once

#include <QString>

namespace mv47::bench {

struct ReadFigures {
    bool ok = false;
    int items = 0;
    double totalMs = 0;       // from the start of the read to its end
    double floorMs = 0;       // the module's answer times + quiet interval + 10 ms, per item
    double medianAddedMs = 0; // per item: what the tool took beyond that floor
    double cpuMsPerItem = 0;  // this process's CPU time per answered item
};

struct DetectFigures {
    bool ok = false;
    int attempts = 0;
    double ms = 0; // from the start of the search to the module's answer
};

struct IdleFigures {
    double cpuMs = 0; // CPU time over the idle span
    double seconds = 0;
    long peakRssKb = 0;
};

// The start-up read of 37 parameters against mv47-sim on COM<com> at `settings`.
ReadFigures MeasureStartupRead(int com, const QString& settings);

// Auto-detection of a module on COM<com> at `settings`; `knownFirst` puts those settings first
// as the last-known ones, otherwise the usual order over every rate and format of the port.
DetectFigures MeasureDetection(int com, const QString& settings, bool knownFirst);

// After a read, the CPU the connected, idle link takes over `seconds`, and the peak RSS.
IdleFigures MeasureIdle(int com, const QString& settings, int seconds);

} // namespace mv47::bench
