#pragma once

#include "model/ModuleModel.h"

#include <QByteArray>
#include <chrono>
#include <map>

namespace mv47::sim {

class PseudoTerminal;

// Serves the module on the pseudo-terminal until a stop signal arrives: gathers the bytes the
// tool writes until the line has been quiet for QuietGap, hands them to the model when the
// line's settings reach the module, and writes the reply chunks at their times (a chunk the line
// has no room for goes out as the reader makes room).
class SimServer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds QuietGap{20};

    SimServer(ModuleModel& model, PseudoTerminal& terminal, bool trace)
        : model_(model), terminal_(terminal), trace_(trace) {}

    // Returns when `stopFd` (a signalfd) becomes readable; false on an unexpected system error.
    bool Run(int stopFd);

private:
    void ReadFromLine(Clock::time_point now);
    void HandleFrame(const QByteArray& frame, Clock::time_point now);
    void WriteDue(Clock::time_point now);
    void WriteUnsent();
    int PollTimeoutMs(Clock::time_point now) const;
    void Trace(const char* direction, const QByteArray& bytes) const;

    ModuleModel& model_;
    PseudoTerminal& terminal_;
    bool trace_;
    QByteArray gathered_;
    Clock::time_point lastByte_{};
    std::multimap<Clock::time_point, QByteArray> outgoing_;
    QByteArray unsent_;     // due bytes the line has not taken yet, in order
    bool lineDown_ = false; // the master reported a hang-up: wait instead of spinning
};

} // namespace mv47::sim
