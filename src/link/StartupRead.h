#pragma once

#include "link/ItemJob.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace mv47 {

namespace test {
struct LinkProbe;
} // namespace test

// Reads the 37 identifiers of ParamIdList into the store after the module was found, one at a
// time, as a list job under the connected task: Timer3 sends the item AutoRead 10 ms after the
// previous answer, Timer2 resends it when no answer came within a second, and the fourth silence
// ends the read with "查询失败！". The second status panel says where the store's values came
// from.
//
// Its job tells the listeners (the main window shows the overview and the wait box): Started
// (the first item goes 10 ms later), Progress(read, 37), Done (all 37 read, the panel set),
// Failed (an item unanswered after four sends, "查询失败！" shown) and Stopped (the user stopped
// the read; the store has what was read).
class StartupRead : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds StarterInterval = 100ms; // Timer5
    static constexpr ItemJobTiming Timing = JobTiming::StartupRead;     // Timer3, Timer2

    StartupRead(ToolServices& services, StatusPanels& panels, QObject* parent = nullptr);
    ~StartupRead() override;

    // The read's own job, for listeners; its reactions (panel, message) come first.
    ItemJob& Job() { return job_; }

    // Arms Timer5, which starts the read 100 ms later.
    void StartAfterDetection();
    // Starts the read now: LinkTask 1, item 1. The 37 parameters hold no value until answered.
    void CheckMV47();

private:
    friend struct test::LinkProbe;
    bool SendItem(int index);
    void OnDone();
    void OnFailed();
    void OnStopped();

    ToolServices& services_;
    StatusPanels& panels_;
    ItemJob job_;                    // Timer3 sends, Timer2 watches; AutoRead is its index + 1
    std::unique_ptr<Timer> starter_; // Timer5
};

} // namespace mv47
