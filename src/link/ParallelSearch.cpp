/*
 * Probes several ports side by side, one ModuleClient per port, each on its own AddressedPort.
 * Start splits the candidates by port, builds a Walk per list and starts each walk's detection.
 * The walks' Attempting, Finished and Failed signals feed inFlight, OnWalkFound and OnWalkFailed.
 * running_ guards the end: the first module found, or the last walk to fail, clears it, closes
 * every walk and emits once, so later signals from other walks are dropped.
 */
#include "link/ParallelSearch.h"

#include "link/ModuleClient.h"
#include "platform/AddressedPort.h"

#include <algorithm>

namespace mv47 {

// port is declared before client because client is constructed with a reference to it.
struct ParallelSearch::Walk {
    Walk(TimerFactory& timers, UserPrompts& prompts, const SerialPortFactory& ports,
         QList<LinkCandidate> list)
        : port(ports), client(timers, port, prompts), candidates(std::move(list)) {}

    AddressedPort port;
    ModuleClient client;
    QList<LinkCandidate> candidates;
    InFlight inFlight;
    // Set when the walk has failed or the search has closed it. Failed waits until every walk is
    // over.
    bool over = false;
};

ParallelSearch::ParallelSearch(TimerFactory& timers, UserPrompts& prompts, SerialPortFactory ports,
                               QObject* parent)
    : QObject(parent), timers_(timers), prompts_(prompts), ports_(std::move(ports)) {}

// running_ is cleared first so that any walk signal reached while the walks are destroyed returns
// early.
ParallelSearch::~ParallelSearch() {
    running_ = false;
    walks_.clear();
}

// Groups are kept in the order each port first appears. For example, [A/9600, B/9600, A/19200]
// gives [[A/9600, A/19200], [B/9600]].
QList<QList<LinkCandidate>> ParallelSearch::SplitByPort(const QList<LinkCandidate>& candidates) {
    QList<QList<LinkCandidate>> lists;
    QList<PortAddress> order;
    for (const LinkCandidate& candidate : candidates) {
        qsizetype at = order.indexOf(candidate.address);
        if (at < 0) {
            at = order.size();
            order << candidate.address;
            lists.append(QList<LinkCandidate>());
        }
        lists[at] << candidate;
    }
    return lists;
}

void ParallelSearch::Start(const QList<LinkCandidate>& candidates, LinkPace pace) {
    Stop();
    walks_.clear();
    for (const QList<LinkCandidate>& list : SplitByPort(candidates)) {
        auto walk = std::make_unique<Walk>(timers_, prompts_, ports_, list);
        Walk* raw = walk.get();
        raw->client.SetPace(pace);
        // Each split list holds at least one candidate, so first() is valid. number stays 0 until
        // the first Attempting.
        raw->inFlight.candidate = list.first();
        raw->inFlight.count = int(list.size());
        connect(&raw->client, &ModuleClient::Attempting, this,
                [this, raw](int index, int count, const LinkCandidate& candidate) {
                    // The client counts candidates from 0; InFlight numbers them from 1.
                    raw->inFlight = {candidate, index + 1, count};
                    Q_EMIT Attempting();
                });
        connect(&raw->client, &ModuleClient::Finished, this, [this, raw](ModuleClient::Job job) {
            if (job == ModuleClient::Job::Detection)
                OnWalkFound(*raw);
        });
        connect(&raw->client, &ModuleClient::Failed, this, [this, raw](ModuleClient::Job job) {
            if (job == ModuleClient::Job::Detection)
                OnWalkFailed(*raw);
        });
        walks_.push_back(std::move(walk));
    }
    running_ = !walks_.empty();
    for (const auto& walk : walks_)
        walk->client.Detect(walk->candidates);
    // No candidates means no walks, so Failed is emitted at once.
    if (!running_)
        Q_EMIT Failed();
}

void ParallelSearch::Stop() {
    if (!running_)
        return;
    running_ = false;
    CloseAll();
}

void ParallelSearch::CloseAll() {
    for (const auto& walk : walks_) {
        walk->over = true;
        walk->client.Services().session.Halt();
        walk->client.Services().link.ClosePort();
    }
}

void ParallelSearch::OnWalkFound(Walk& walk) {
    if (!running_)
        return;
    running_ = false;
    // Read before CloseAll, which closes the winner's port too.
    const LinkCandidate found = walk.client.Connection();
    CloseAll();
    Q_EMIT Found(found);
}

void ParallelSearch::OnWalkFailed(Walk& walk) {
    // Marked over even after the search has ended, so the any_of check only waits for walks still
    // searching.
    walk.over = true;
    if (!running_ ||
        std::any_of(walks_.begin(), walks_.end(), [](const auto& other) { return !other->over; }))
        return;
    running_ = false;
    CloseAll();
    Q_EMIT Failed();
}

QList<ParallelSearch::InFlight> ParallelSearch::CandidatesInFlight() const {
    QList<InFlight> list;
    for (const auto& walk : walks_)
        list << walk->inFlight;
    return list;
}

QList<LinkCandidate> ParallelSearch::Candidates() const {
    QList<LinkCandidate> all;
    for (const auto& walk : walks_)
        all << walk->candidates;
    return all;
}

QStringList ParallelSearch::OpenFailureLines() const {
    QStringList lines;
    for (const auto& walk : walks_)
        lines << walk->client.OpenFailureLines();
    return lines;
}

QStringList ParallelSearch::OpenFailureHints() const {
    QStringList hints;
    for (const auto& walk : walks_)
        hints << walk->client.OpenFailureHints();
    // Several ports may yield the same advice, and it is kept once.
    hints.removeDuplicates();
    return hints;
}

} // namespace mv47
