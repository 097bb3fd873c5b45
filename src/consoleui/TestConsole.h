#pragma once

#include "console/ConsoleRecord.h"
#include "consoleui/ConsoleLog.h"
#include "consoleui/ConsoleWidgets.h"
#include "link/ToolServices.h"

#include <QWidget>
#include <memory>

namespace mv47 {

class ReceivedDataDisplay;
class RepeatedSend;

// The test console "测试界面" (Form13): sends user data through the module in its data mode,
// framed as the module's application mode expects, and shows every frame sent and received with
// its time to the millisecond, its hex and its text in the receive side's encoding.
//
// Creation arranges the rows once from the store (slot 38, the application mode, and slot 36,
// the passive flag); later changes of those slots take effect at the next opening. The window
// deletes itself when closed (Qt::WA_DeleteOnClose), so the main window builds it anew for each
// opening; closing it with entries not saved asks first. While it exists its received-data
// display shows the user data the response parser hands on.
//
// Activation: OnActivated() shows the repower reminder once after a write, a factory reset or a
// detection (RepowerPending). The main window calls it when the console's sub-window becomes
// active; the console also calls it itself, from the event loop, after its first show and
// whenever its own top-level window is activated. The flag is cleared before the boxes show, so
// one activation never shows the reminder twice.
//
// "定时发送" repeats the send (RepeatedSend); closing the console ends it.
class TestConsole : public QWidget {
    Q_OBJECT
public:
    explicit TestConsole(const ToolServices& services, QWidget* parent = nullptr);
    ~TestConsole() override;

    // Form_Activate: the repower reminder.
    void OnActivated();
    // Command1 "发送数据" (and Enter in the send box). False when nothing was sent.
    bool SendData();
    // Command3 "接收数据": asks a passive module for its waiting data.
    void PollPassive();
    // Command4 "清除" and a double click on the log: the log, its record and the counters.
    void ClearLog();
    // Command5 "保存记录…": every entry since the last clear into a text file, after a line
    // about the test (time, port, settings, module). True when the record was saved.
    bool SaveRecord();

    ConsoleLog& Log() { return *log_; }
    const ConsoleRecord& Record() const { return record_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TakeOverLink();
    void Arrange();
    void RemindAfterEvent();
    void ApplyKindRows(const ConsoleSide& side);
    void AddEntry(Direction direction, const QByteArray& bytes, bool cut = false);
    void ShowCounters();
    RecordHeader HeaderNow() const;
    // Closing with entries not saved: 保存 / 不保存 / 取消. True when the console may close.
    bool MayClose();

    ToolServices services_;
    ConsoleControls controls_;
    std::unique_ptr<ConsoleLog> log_;
    ConsoleRecord record_;
    std::unique_ptr<ReceivedDataDisplay> display_;
    std::unique_ptr<RepeatedSend> repeat_;
    bool shownOnce_ = false;
};

} // namespace mv47
