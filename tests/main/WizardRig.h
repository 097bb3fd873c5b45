#pragma once

#include "MainRig.h"
#include "main/WizardFlow.h"
#include "main/WizardIntroPage.h"
#include "main/WizardModePage.h"
#include "main/WizardServerPage.h"
#include "support/SentFrames.h"
#include "support/WidgetLookup.h"
#include "support/WriteListing.h"

#include <vector>

namespace mv47::test {

// The setup wizard on the tool's services (virtual clock, scripted prompts, a port wired to a
// simulated module, closed until OpenPort). The hooks only record.
struct WizardRig : ServicesRig {
    std::vector<QWidget*> shownWindows;
    int saves = 0;
    int waitBoxHides = 0;
    WizardFlow wizard{services,
                      {[this](QWidget* window) { shownWindows.push_back(window); },
                       [this] { return ++saves > 0; }, [this] { ++waitBoxHides; }}};

    QWidget* LastShown() const { return shownWindows.empty() ? nullptr : shownWindows.back(); }

    using Sent = SentFrame;
    // Runs the clock `ms` forward in 1 ms steps and logs every command written meanwhile.
    std::vector<Sent> Run(qint64 ms) { return RunLogged(clock, port, ms); }
};

} // namespace mv47::test
