#pragma once

#include "link/ModuleSearch.h"
#include "link/ParallelSearch.h"
#include "linkui/LinkDialog.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mv47 {

namespace test {
struct LinkProbe;
} // namespace test

// The connect dialog Form1 ("连接模块"): finds the module by trying the chosen (or every) port,
// baud rate and format with a probe, one candidate per second (the module search), or enters
// offline. Show it with open() at start; OpenAgain() opens it later to connect anew. With the
// port on "自动识别" and more than one port, every port is searched at the same time, each on a
// port object of its own (ParallelSearch); the winner is then opened on the tool's link.
//
// While a search runs the dialog names the candidate in flight with the count (per port when
// several are searched) and a progress bar, and "连接进入" reads "停止": stopping ends the search,
// closes the port and gives the lists back. The port, baud rate and format of the last connection
// are kept per user: the dialog starts on them, and a search over "自动识别" tries them first.
//
// What it tells the main window: ModuleDetected (the module answered: the start-up read
// follows), OfflineEntered ("直接进入": the Open file command follows) and QuitConfirmed (the
// user answered "是否退出程序？" with yes: the program ends).
class ConnectDialog : public LinkDialog {
    Q_OBJECT
public:
    ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent = nullptr,
                  const PortLister& listPorts = ListSerialPorts,
                  SerialPortFactory searchPorts = SystemSerialPorts());
    ~ConnectDialog() override;

    void ConnectClicked();      // Command1 "连接进入"
    void EnterOfflineClicked(); // Command2 "直接进入"
    // Opens the dialog again over a running tool (the menu command "连接模块…"): its close
    // box and Esc then only close it.
    void OpenAgain();
    bool IsSearching() const { return search_.IsRunning() || parallel_.IsRunning(); }

    // Esc and the close box ask "是否退出程序？"; the dialog never closes itself.
    void reject() override;

Q_SIGNALS:
    void ModuleDetected();
    void OfflineEntered();
    void QuitConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool MayRefreshPorts() const override { return !IsSearching(); }

private:
    friend struct test::LinkProbe;
    void StartSearch();
    void StopSearch();
    void OnAttempting(int index, int count, const LinkCandidate& candidate);
    void OnPortsAttempting();
    void OnModuleFound(const LinkCandidate& candidate);
    void OnFoundOnOneOfThePorts(const LinkCandidate& candidate);
    void OnSearchFailed(const QStringList& openFailures, const QStringList& openFailureHints);
    void ShowSearching(bool searching);
    void AskToQuit();

    ModuleSearch search_;                  // Timer1, CandidateList, CandidateIndex
    ParallelSearch parallel_;              // every port at once
    QPushButton* connectButton_ = nullptr; // Command1
    QLabel* searchStatus_ = nullptr;
    QProgressBar* searchProgress_ = nullptr;
    bool closesQuietly_ = false;
};

} // namespace mv47
