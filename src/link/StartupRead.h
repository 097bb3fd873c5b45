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

// What the start-up read tells its owner (the main window shows the overview and the wait box).
struct StartupReadHooks {
    std::function<void()> started; // the read is about to start; its first item goes 10 ms later
    std::function<void(int read, int count)> progress; // `read` of `count` items answered
    std::function<void()> done;                        // all 37 read
    std::function<void()> failed;  // an item unanswered after four sends ("查询失败！" shown)
    std::function<void()> stopped; // the user stopped the read; the store has what was read
};

// Reads the 37 identifiers of ParamIdList into the store after the module was found, one at a
// time, as a list job under the connected task: Timer3 sends the item AutoRead 10 ms after the
// previous answer, Timer2 resends it when no answer came within a second, and the fourth silence
// ends the read with "查询失败！". The second status panel says where the store's values came
// from.
class StartupRead : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds StarterInterval = 100ms; // Timer5
    static constexpr ItemJobTiming Timing = JobTiming::StartupRead;     // Timer3, Timer2

    StartupRead(ToolServices& services, StatusPanels& panels, QObject* parent = nullptr);
    ~StartupRead() override;

    StartupReadHooks& Hooks() { return hooks_; }

    // Arms Timer5, which starts the read 100 ms later.
    void StartAfterDetection();
    // Starts the read now: LinkTask 1, item 1.
    void CheckMV47();

private:
    friend struct test::LinkProbe;
    bool SendItem(int index);
    void OnDone();
    void OnFailed();
    void OnStopped();
    static void Call(const std::function<void()>& hook);

    ToolServices& services_;
    StatusPanels& panels_;
    StartupReadHooks hooks_;
    ItemJob job_;                    // Timer3 sends, Timer2 watches; AutoRead is its index + 1
    std::unique_ptr<Timer> starter_; // Timer5
};

} // namespace mv47
