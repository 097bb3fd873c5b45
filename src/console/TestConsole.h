#pragma once

#include "console/ConsoleLog.h"
#include "console/ConsoleWidgets.h"
#include "link/ToolServices.h"

#include <QWidget>
#include <memory>

namespace mv47 {

class ReceivedDataDisplay;

// The test console "测试界面" (Form13): sends user data through the module in its data mode,
// framed as the module's application mode expects, and shows every frame sent and received.
//
// Creation arranges the rows once from the store (slot 38, the application mode, and slot 36,
// the passive flag); later changes of those slots take effect at the next opening. The window
// deletes itself when closed (Qt::WA_DeleteOnClose), so the main window builds it anew for each
// opening. While it exists its received-data display is the response parser's showReceived hook.
//
// Activation: OnActivated() shows the repower reminder once after a write, a factory reset or a
// detection (RepowerPending). The main window calls it when the console's sub-window becomes
// active; the console also calls it itself, from the event loop, after its first show and
// whenever its own top-level window is activated. The flag is cleared before the boxes show, so
// one activation never shows the reminder twice.
class TestConsole : public QWidget {
    Q_OBJECT
public:
    explicit TestConsole(const ToolServices& services, QWidget* parent = nullptr);
    ~TestConsole() override;

    // Form_Activate: the repower reminder.
    void OnActivated();
    // Command1 "发送数据".
    void SendData();
    // Command3 "接收数据": asks a passive module for its waiting data.
    void PollPassive();

    ConsoleLog& Log() { return *log_; }
    const ConsoleControls& Controls() const { return controls_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TakeOverLink();
    void Arrange();
    void RemindAfterEvent();
    void ApplyKindRows(const ConsoleSide& side);
    bool IsPassive() const;

    ToolServices services_;
    ConsoleControls controls_;
    std::unique_ptr<ConsoleLog> log_;
    std::unique_ptr<ReceivedDataDisplay> display_;
    bool shownOnce_ = false;
};

} // namespace mv47
