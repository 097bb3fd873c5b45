#pragma once

#include "core/SharedState.h"

#include <QHash>
#include <functional>

namespace mv47 {

// Job walkers (start-up read, page cycles, wizard, Set all) register here under the task code
// they run; the parser tells the walker of the current task that its item was answered.
// Only one job drives the shared lists at a time: a job that starts calls StopAll() first, which
// disarms the timers of every registered job (its own included) before it arms its own.
class JobWalkerRegistry {
public:
    using AnswerHandler = std::function<void()>;
    using StopHandler = std::function<void()>;

    void Register(qint16 task, AnswerHandler onAnswer, StopHandler stop = {});
    void Unregister(qint16 task);
    // Calls the walker registered for `task`; returns false when there is none.
    bool Notify(qint16 task) const;
    // Stops every registered job (their sender and watchdog timers).
    void StopAll() const;

private:
    struct Walker {
        AnswerHandler onAnswer;
        StopHandler stop;
    };
    QHash<qint16, Walker> walkers_;
};

// What the parser tells the rest of the system besides the job walkers.
struct ParserHooks {
    std::function<void()> onModuleDetected;   // the probe was answered during auto-detection
    std::function<void(quint8)> showIdStatus; // status byte of an identity-change answer
    std::function<void()> showReceived;       // user data for the test console
};

// Takes effect of one gathered frame (RxBuffer positions 0..RxCount-1). Runs when the line has
// gone quiet; keeps no state between calls.
class ResponseParser {
public:
    explicit ResponseParser(SharedState& state) : state_(state) {}

    JobWalkerRegistry& Walkers() { return walkers_; }
    ParserHooks& Hooks() { return hooks_; }

    void ParseResponse();
    // The command answer taken by the last parse (empty in the console and without a link).
    const QByteArray& LastFrame() const { return lastFrame_; }

private:
    bool HasValidHeader(const QByteArray& frame) const;
    void ParseDetection(const QByteArray& frame);
    void ParseAnswer(const QByteArray& frame);

    SharedState& state_;
    JobWalkerRegistry walkers_;
    ParserHooks hooks_;
    QByteArray lastFrame_;
};

} // namespace mv47
