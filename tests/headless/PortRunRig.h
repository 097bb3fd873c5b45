#pragma once

#include "ctl/PortRun.h"
#include "link/LinkLists.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

#include <functional>
#include <memory>

namespace mv47::ctl {

using test::ScriptedPrompts;
using test::SimulatedSerialPort;
using test::VirtualClock;

// A run on COM1, where the simulated module answers at 9600,N,8,1.
struct RunRig {
    VirtualClock clock;
    ScriptedPrompts prompts;
    sim::ModuleModel module;
    SimulatedSerialPort* port = nullptr; // the port object the run opened its address with
    CtlOptions options;
    TextTable file; // the parameter file of a write; empty slots are not in it
    std::unique_ptr<PortRun> run;
    bool done = false;
    QStringList steps;
    std::function<void(PortRun&)> beforeStart; // e.g. a listener that must see the whole run

    void Start(Command command, std::function<void(const PortProgress&)> onProgress = {}) {
        options.command = command;
        const PortRunSeams seams{clock,
                                 [this](const PortAddress&) {
                                     auto made =
                                         std::make_unique<SimulatedSerialPort>(clock, module);
                                     port = made.get();
                                     return made;
                                 },
                                 prompts};
        run = std::make_unique<PortRun>(
            options, QStringLiteral("COM1"),
            BuildCandidateList({QStringLiteral("COM1")}, BaudChoices(), FormatChoices()), &file,
            seams);
        QObject::connect(run.get(), &PortRun::Done, [this] { done = true; });
        QObject::connect(run.get(), &PortRun::ProgressChanged,
                         [this, onProgress](const PortProgress& p) {
                             if (steps.isEmpty() || steps.last() != p.step)
                                 steps << p.step;
                             if (onProgress)
                                 onProgress(p);
                         });
        if (beforeStart)
            beforeStart(*run);
        run->Start();
    }
    // Runs the clock until the run is over; false when it never ends.
    bool Finish() {
        for (int ms = 0; ms < 600'000 && !done; ms += 10)
            clock.Advance(10);
        return done;
    }
    const PortOutcome& Outcome() const { return run->Outcome(); }
};

} // namespace mv47::ctl
