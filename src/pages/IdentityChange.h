#pragma once

#include "link/ToolServices.h"
#include "protocol/CommandFrame.h"

#include <QObject>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mv47 {

// The identity address change through the maker's server, in Frame2 "岚蔚服务器信息" of the GPRS
// channel page. The module applies to the server for a change; ten seconds later the tool asks
// for the status; once the server grants the application the user enters the new address, which
// is submitted and again followed by a status query ten seconds later. On a conflict the user may
// force the address.
//
// The change is a job of the link (task 51): starting it stops any other job, and any other job
// that starts stops its pending status query. While it exists it receives the status answers the
// response parser hands on.
class IdentityChange : public QObject {
    Q_OBJECT
public:
    static constexpr int StatusWaitMs = 10000; // Timer5
    static constexpr qint32 MaxAddress = 65535;

    // Fills `frame2` (Label15, Command4 to Command6) and takes the parser's status hook.
    IdentityChange(const ToolServices& services, QGroupBox* frame2);
    ~IdentityChange() override;

    // Command4 "修改身份地址": applies for a change and waits for the server.
    void ApplyForChange();
    // Command5 "强制修改": forces the last entered address, once an application is granted.
    void ForceChange();
    // Command6 "查询状态", also run by Timer5: clears the status line and asks for the status.
    void QueryStatus();
    // The status byte of an answer to a status query or a submission.
    void ShowIdStatus(quint8 status);
    // Asks for the new address and submits it.
    void ABaa();

    qint32 TempAdd() const { return tempAdd_; } // the address entered last; 0 before any
    bool TempFlag() const { return tempFlag_; } // the current application is granted
    bool Flag() const { return flag_; }         // the next grant asks for the address
    Timer& Timer5() { return *timer5_; }

private:
    // Sends `frame`, shows `waitingText`, and keeps Frame2 disabled until Timer5 queries the
    // status.
    void SendAndWait(const CommandFrame& frame, const QString& waitingText);
    void OnTimer5();
    // Another job takes the link: the pending status query is dropped and Frame2 usable again.
    void Stop();

    ToolServices services_;
    QGroupBox* frame2_;
    QLabel* label15_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command6_ = nullptr;
    std::unique_ptr<Timer> timer5_;
    qint32 tempAdd_ = 0;
    bool tempFlag_ = false;
    bool flag_ = false;
};

} // namespace mv47
