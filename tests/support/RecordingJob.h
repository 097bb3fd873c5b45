#pragma once

#include "link/LinkJob.h"
#include "link/LinkSession.h"

#include <functional>

namespace mv47::test {

// A job of the link that only counts what the session tells it.
class RecordingJob : public LinkJob {
public:
    RecordingJob(LinkSession& session, qint16 task) : LinkJob(session, task), session_(session) {}

    void Start() { session_.Start(*this); }

    int halts = 0;
    int cancels = 0;
    int answers = 0;
    int probes = 0;
    std::function<void()> onHalted;

private:
    void OnStarted() override {}
    void OnHalted() override {
        ++halts;
        if (onHalted)
            onHalted();
    }
    void OnCancelled() override { ++cancels; }
    void OnItemAnswered() override { ++answers; }
    void OnProbeAnswered() override { ++probes; }

    LinkSession& session_;
};

} // namespace mv47::test
