#pragma once

#include "link/ModuleSearch.h"
#include "linkui/LinkDialog.h"

#include <functional>

namespace mv47 {

// What the connect dialog asks of the main window.
struct ConnectDialogHooks {
    std::function<void()> onDetected;     // the module answered: start the start-up read
    std::function<void()> onEnterOffline; // "直接进入": run the Open file command
    std::function<void()> onQuit; // the user confirmed "是否退出程序？": end the program
};

// The connect dialog Form1 ("连接模块"): finds the module by trying the chosen (or every) port,
// baud rate and format with a probe, one candidate per second (the module search), or enters
// offline. Show it with open().
class ConnectDialog : public LinkDialog {
    Q_OBJECT
public:
    ConnectDialog(ToolServices& services, StatusPanels& panels, QWidget* parent = nullptr,
                  const PortLister& listPorts = ListSerialPorts);
    ~ConnectDialog() override;

    ConnectDialogHooks& Hooks() { return hooks_; }

    void ConnectClicked();      // Command1 "连接进入"
    void EnterOfflineClicked(); // Command2 "直接进入"

    const QList<LinkCandidate>& CandidateList() const { return search_.Candidates(); }
    int CandidateIndex() const { return search_.NextIndex(); }
    Timer& Timer1() override { return search_.AttemptTimer(); }

    // Esc and the close box ask "是否退出程序？"; the dialog never closes itself.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnModuleFound(const LinkCandidate& candidate);
    void OnSearchFailed();
    void AskToQuit();

    ConnectDialogHooks hooks_;
    ModuleSearch search_;
};

} // namespace mv47
