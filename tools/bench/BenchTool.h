#pragma once

#include "TimedSerialPort.h"
#include "TimedTimers.h"
#include "core/SharedState.h"
#include "link/LinkPace.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/MainWindow.h"
#include "platform/AddressedPort.h"
#include "platform/UnattendedPrompts.h"
#include "protocol/ResponseParser.h"

#include <functional>
#include <vector>

namespace mv47 {
class ConnectDialog;
}

namespace mv47::bench {

// The whole tool as the application builds it, every window wired, on Qt timers and a real
// serial port that note their timing, with message boxes that never wait for anyone. It notes
// when the link's job changes: the search, the start-up read, none. The link runs at `pace`,
// switched in the 设置 menu as a user would.
class BenchTool {
public:
    enum class JobKind { None, Search, Other };
    struct JobChange {
        qint64 atNs;
        JobKind now;
        double cpuMs; // this process's CPU time then
    };

    explicit BenchTool(LinkPace pace = LinkPace::Standard);
    ~BenchTool();

    // Waits for the connect dialog, chooses the entries as its lists show them ("自动识别"
    // included) and clicks "连接进入". Returns the time of the click; -1 without the dialog.
    qint64 Connect(const QString& port, const QString& baud, const QString& format);
    // Runs the event loop until `done` holds (looked at whenever the link's job changes) or
    // `timeoutMs` has passed; false on the timeout.
    bool RunUntil(const std::function<bool()>& done, int timeoutMs = 200000);
    // The first change at or after `fromNs` to a job of `kind`, or away from it; nullptr when
    // there is none.
    const JobChange* FirstChangeTo(JobKind kind, qint64 fromNs) const;
    const JobChange* FirstChangeFrom(JobKind kind, qint64 fromNs) const;
    bool ReadDone() const;
    // The status bar's first panel: "已连接 COM3 9600,N,8,1".
    QString LinkPanelText() const;

    TimedTimerFactory timers;
    TimedSerialPort& Port() { return timed_; }
    const UnattendedPrompts& Prompts() const { return prompts_; }
    const std::vector<JobChange>& JobChanges() const { return changes_; }

private:
    ConnectDialog* WaitForConnectDialog();

    SharedState state_;
    AddressedPort port_{SystemSerialPorts()};
    TimedSerialPort timed_{port_};
    UnattendedPrompts prompts_;
    ResponseParser parser_{state_};
    SerialLink link_{state_, timed_, timers, prompts_, parser_};
    LinkSession session_{state_, parser_};
    ToolServices services_{state_, timers, prompts_, parser_, link_, session_};
    MainWindow window_{services_};
    std::vector<JobChange> changes_;
    std::function<void()> onChange_;
};

// CPU time of this process so far, and its peak resident memory.
double CpuMs();
long PeakRssKb();

} // namespace mv47::bench
