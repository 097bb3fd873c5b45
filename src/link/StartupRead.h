#pragma once

#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace mv47 {

// What the start-up read asks of the main window.
struct StartupReadHooks {
    std::function<void()> showOverview;    // show Form4 maximised
    std::function<void()> refreshOverview; // Form4's UpdataChange
    std::function<void()> showWaitBox;     // Form2, window-modal
    std::function<void()> hideWaitBox;
};

// Reads the 37 identifiers of ParamIdList into the store after the module was found, one at a
// time: Timer3 sends the item AutoRead 10 ms after the previous answer, Timer2 resends it when
// no answer came within a second, and the fourth silence ends the read with "查询失败！".
// Registers itself as the parser's walker for the connected task.
class StartupRead : public QObject {
    Q_OBJECT
public:
    StartupRead(ToolServices& services, StatusPanels& panels, QObject* parent = nullptr);
    ~StartupRead() override;

    StartupReadHooks& Hooks() { return hooks_; }

    // Arms Timer5, which starts the read 100 ms later.
    void StartAfterDetection();
    // Starts the read now: LinkTask 1, item 1, the overview and the wait box shown.
    void CheckMV47();

    qint16 AutoRead() const { return autoRead_; }
    quint8 AutoCount() const { return autoCount_; }
    Timer& Timer2() { return *watchdog_; }
    Timer& Timer3() { return *sender_; }
    Timer& Timer5() { return *starter_; }

private:
    void OnAnswer();
    void OnSender();
    void OnWatchdog();
    void Finish();
    static void Call(const std::function<void()>& hook);

    ToolServices& services_;
    StatusPanels& panels_;
    StartupReadHooks hooks_;
    std::unique_ptr<Timer> starter_;  // Timer5
    std::unique_ptr<Timer> sender_;   // Timer3
    std::unique_ptr<Timer> watchdog_; // Timer2
    qint16 autoRead_ = 0;             // the ParamIdList index in flight
    quint8 autoCount_ = 0;            // sends of that item beyond the first
};

} // namespace mv47
