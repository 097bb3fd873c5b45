#pragma once

#include "link/LinkJob.h"
#include "link/ToolServices.h"
#include "protocol/CommandFrame.h"

#include <QObject>
#include <memory>

namespace mv47 {

namespace test {
struct LinkProbe;
} // namespace test

// The identity address change through the maker's server, without its widgets. The module
// applies to the server for a change; ten seconds later the tool asks for the status; once the
// server grants the application the user enters the new address, which is submitted and again
// followed by a status query ten seconds later. While the server reports that it has not decided
// yet ("还在申请中", "正在等待服务器响应"), the status is asked for again every ten seconds until it
// reports a final state. On a conflict the user may force the address, after a question.
//
// The change is a job of the link (task 51): starting it stops any other job, and any other job
// that starts stops its pending status query. It hears every identity status the parser decodes.
class IdentityDialogue : public LinkJob {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds StatusWait = 10s; // Timer5
    static constexpr qint32 MaxAddress = 65535;

    explicit IdentityDialogue(const ToolServices& services, QObject* parent = nullptr);
    ~IdentityDialogue() override;

    // "修改身份地址": applies for a change and waits for the server.
    void ApplyForChange();
    // "强制修改": forces the last entered address, once an application is granted.
    void ForceChange();
    // "查询状态", also run by Timer5: clears the status line and asks for the status.
    void QueryStatus();
    // The status byte of an answer to a status query or a submission.
    void ShowIdStatus(quint8 status);
    // Asks for the new address and submits it.
    void ABaa();

Q_SIGNALS:
    void StatusLineChanged(const QString& text);
    // True while a command waits for the server (the buttons are not usable then).
    void WaitingChanged(bool waiting);
    // The server reported a conflict: a forced change is offered from now on.
    void ForceOffered();

private:
    void OnStarted() override {}
    // Another job takes the link: the pending status query is dropped.
    void OnHalted() override;
    // Sends `frame`, shows `waitingText`, and waits until Timer5 queries the status.
    void SendAndWait(const CommandFrame& frame, const QString& waitingText);
    void OnTimer5();

    friend struct test::LinkProbe;
    ToolServices services_;
    std::unique_ptr<Timer> timer5_;
    qint32 tempAdd_ = 0;    // TempAdd: the address entered last; 0 before any
    bool tempFlag_ = false; // TempFlag: the current application is granted
    bool flag_ = false;     // Flag: the next grant asks for the address
};

} // namespace mv47
