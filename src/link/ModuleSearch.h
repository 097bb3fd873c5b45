#pragma once

#include "link/CandidateWindow.h"
#include "link/LinkCandidates.h"
#include "link/LinkJob.h"
#include "link/PortDiagnosis.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace mv47 {

namespace test {
struct LinkProbe;
} // namespace test

// Auto-detection: tries one candidate (port and line settings) per second with the probe, a read
// of ParamIdList(1), until the module answers; at the link's fast pace each candidate has its
// quick window instead (CandidateWindow). It is the link's job under the auto-detect task; once
// the last candidate has had its time, the search is over and a late answer to a probe connects
// nothing. It reports Found and Done when the module answered, Failed(why ports could
// not be opened) when every candidate was tried.
class ModuleSearch : public LinkJob {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds AttemptInterval = CandidateWindow::Standard;

    explicit ModuleSearch(const ToolServices& services, QObject* parent = nullptr);
    ~ModuleSearch() override;

    // Stops any other job and tries the candidates in order, the first one window from now.
    // ParamIdList must be filled.
    void Start(const QList<LinkCandidate>& candidates);
    // Ends the search at once, if it runs, and closes the port; nothing is reported.
    void Stop();
    bool IsRunning() const { return IsCurrent(); }

    const QList<LinkCandidate>& Candidates() const { return candidates_; } // CandidateList
    // One line per port that this search could not open, saying why.
    QStringList OpenFailureLines() const { return openFailures_.Lines(); }
    QStringList OpenFailureHints() const { return openFailures_.Hints(); }

Q_SIGNALS:
    // Candidate `index` (from 0) of `count` is being tried now.
    void Attempting(int index, int count, const LinkCandidate& candidate);
    // The module answered the probe on `candidate`; LinkTask is Connected, the port stays open.
    void Found(const LinkCandidate& candidate);

private:
    friend struct test::LinkProbe;
    void OnStarted() override;
    void OnHalted() override;
    void OnProbeAnswered() override;
    void OnAttempt();
    // Arms Timer1 for the window of candidate `index`.
    void ArmAttemptTimerFor(int index);

    ToolServices services_;
    std::unique_ptr<Timer> attemptTimer_; // Timer1
    QList<LinkCandidate> candidates_;     // CandidateList
    int nextIndex_ = 0;                   // CandidateIndex
    OpenFailureLog openFailures_;
};

} // namespace mv47
