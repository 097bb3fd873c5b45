#pragma once

#include "link/LinkCandidates.h"
#include "link/LinkPace.h"
#include "platform/SerialPortFactory.h"
#include "platform/Timer.h"
#include "platform/UserPrompts.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace mv47 {

class ModuleClient;

// Auto-detection on several ports at once: each port walks its own candidates with the module
// search, on a port and link of its own, at the search's pacing (the same probe, the same second
// per candidate). The first port whose module answers wins: every port of the search is closed
// then, the winner's too, so the caller can open it on its own link. With N ports the search
// takes as long as the longest single port, not N times it.
class ParallelSearch : public QObject {
    Q_OBJECT
public:
    // What one port is trying now: candidate `number` (from 1) of `count`.
    struct InFlight {
        LinkCandidate candidate;
        int number = 0;
        int count = 0;
    };

    ParallelSearch(TimerFactory& timers, UserPrompts& prompts, SerialPortFactory ports,
                   QObject* parent = nullptr);
    ~ParallelSearch() override;

    // Starts a walk per port over `candidates`, split by port with the order kept, each at
    // `pace`; the first attempts follow one candidate window from now.
    void Start(const QList<LinkCandidate>& candidates, LinkPace pace = LinkPace::Standard);
    // Ends the search at once, if it runs, and closes its ports; nothing is reported.
    void Stop();
    bool IsRunning() const { return running_; }

    // Per port, in the order of the candidates, the candidate being tried (none yet: number 0).
    QList<InFlight> CandidatesInFlight() const;
    // Every port's candidates, one port after another.
    QList<LinkCandidate> Candidates() const;
    // One line per port that could not be opened, saying why.
    QStringList OpenFailureLines() const;
    // What the user can do about them, each piece of advice once.
    QStringList OpenFailureHints() const;

    // The candidates split by port, each port's in the order given.
    static QList<QList<LinkCandidate>> SplitByPort(const QList<LinkCandidate>& candidates);

Q_SIGNALS:
    // A port moved on to its next candidate.
    void Attempting();
    // The module answered on `candidate`; every port of the search is closed.
    void Found(const mv47::LinkCandidate& candidate);
    // Every port tried all its candidates without an answer.
    void Failed();

private:
    struct Walk;
    void OnWalkFound(Walk& walk);
    void OnWalkFailed(Walk& walk);
    void CloseAll();

    TimerFactory& timers_;
    UserPrompts& prompts_;
    SerialPortFactory ports_;
    // Kept until the next Start: a walk's own signal may be what ends the search.
    std::vector<std::unique_ptr<Walk>> walks_;
    bool running_ = false;
};

} // namespace mv47
