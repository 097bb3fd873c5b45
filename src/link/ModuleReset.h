#pragma once

#include "link/LinkJob.h"
#include "link/ToolServices.h"

#include <QObject>

namespace mv47 {

// The factory reset: the reset command goes out once, under whatever task the link serves (the
// reset does not change it). When the module confirms it, Done tells the owner, who reads
// the parameters again; no answer means nothing more happens. Another job taking the link ends
// the wait, and a confirmation after that is only a late answer.
class ModuleReset : public LinkJob {
    Q_OBJECT
public:
    explicit ModuleReset(const ToolServices& services, QObject* parent = nullptr);
    ~ModuleReset() override;

    // Sends the reset command and waits for its answer; sets RepowerPending.
    void Start();

private:
    void OnStarted() override {}
    void OnHalted() override {}
    void OnAnswer(const QByteArray& frame);

    ToolServices services_;
};

} // namespace mv47
