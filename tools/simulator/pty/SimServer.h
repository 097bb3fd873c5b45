#pragma once

#include "model/ModuleModel.h"
#include "pty/WirePacer.h"

#include <QByteArray>
#include <chrono>
#include <map>

namespace mv47::sim {

class PseudoTerminal;

// Serves the module on the pseudo-terminal until a stop signal arrives: gathers the bytes the
// tool writes until the line has been quiet for QuietGap, hands them to the model when the
// line's settings reach the module, and writes the reply chunks at their times (a chunk the line
// has no room for goes out as the reader makes room).
//
// With `wire` it keeps the time a serial line at the module's setting needs: the bytes the tool
// writes count as arrived one character time after another, and the reply goes out at the same
// pace, one byte per character time.
class SimServer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds QuietGap{20};

    SimServer(ModuleModel& model, PseudoTerminal& terminal, bool trace, bool wire = false)
        : model_(model), terminal_(terminal), trace_(trace), wire_(wire) {}

    // Returns when `stopFd` (a signalfd) becomes readable; false on an unexpected system error.
    bool Run(int stopFd);

private:
    void ReadFromLine(Clock::time_point now);
    void HandleFrame(const QByteArray& frame, Clock::time_point now);
    void WriteDue(Clock::time_point now);
    void WriteUnsent();
    // How long the serve loop may sleep; nullopt: until something happens on the line.
    std::optional<Clock::duration> PollTimeout(Clock::time_point now) const;
    void Trace(const char* direction, const QByteArray& bytes) const;

    ModuleModel& model_;
    PseudoTerminal& terminal_;
    bool trace_;
    bool wire_;
    WirePacer pacer_; // the reply on its way at the line's pace (wire_)
    QByteArray gathered_;
    Clock::time_point lastByte_{}; // when the last byte gathered had arrived
    std::multimap<Clock::time_point, QByteArray> outgoing_;
    QByteArray unsent_;     // due bytes the line has not taken yet, in order
    bool lineDown_ = false; // the master reported a hang-up: wait instead of spinning
};

} // namespace mv47::sim
