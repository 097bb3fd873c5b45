#pragma once

#include "ctl/PortRun.h"

#include <QStringList>
#include <cstdio>

namespace mv47::ctl {

// Progress of every port on standard error: on a terminal one bar per port, redrawn in place;
// otherwise a plain line whenever a port starts a new step.
class ProgressDisplay {
public:
    ProgressDisplay(FILE* stream, bool terminal) : stream_(stream), terminal_(terminal) {}

    void Show(const PortProgress& progress);
    // Leaves the cursor below the bars.
    void Finish();

private:
    void Redraw();

    FILE* stream_;
    bool terminal_;
    QStringList labels_;
    QList<PortProgress> rows_;
    int drawnRows_ = 0;
};

// "[#####.....]  5/37" for a step with a count, the step alone otherwise.
QString ProgressBar(const PortProgress& progress, int width = 20);

} // namespace mv47::ctl
