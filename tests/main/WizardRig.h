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
// simulated module, closed until OpenPort). What it tells the main window is only recorded.
struct WizardRig : ServicesRig {
    std::vector<QWidget*> shownWindows;
    int saves = 0;
    int waitBoxHides = 0;
    WizardFlow wizard{services, [this] { return ++saves > 0; }};

    WizardRig() {
        QObject::connect(&wizard, &WizardFlow::WindowToShow,
                         [this](QWidget* window) { shownWindows.push_back(window); });
        QObject::connect(&wizard, &WizardFlow::WriteGaveUp, [this] { ++waitBoxHides; });
    }

    QWidget* LastShown() const { return shownWindows.empty() ? nullptr : shownWindows.back(); }

    using Sent = SentFrame;
    // Runs the clock `ms` forward in 1 ms steps and logs every command written meanwhile.
    std::vector<Sent> Run(qint64 ms) { return RunLogged(clock, port, ms); }
};

} // namespace mv47::test
