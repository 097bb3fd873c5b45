#pragma once

#include "link/IdentityDialogue.h"
#include "link/ToolServices.h"

#include <QObject>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mv47 {

namespace test {
struct PageProbe;
} // namespace test

// The identity address change in Frame2 "岚蔚服务器信息" of the GPRS channel page: the status
// line and the three buttons over the identity dialogue, which runs the change. The buttons are
// disabled while a command waits for the server (the status line stays readable), with the
// seconds left to the status query counting down beside them; "强制修改" shows from the first
// conflict on, in a place kept for it. The status line keeps its height whatever it says, so the
// buttons never move.
class IdentityChange : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 MaxAddress = IdentityDialogue::MaxAddress;

    // Fills `frame2` (Label15, Command4 to Command6).
    IdentityChange(const ToolServices& services, QGroupBox* frame2);
    ~IdentityChange() override;

    void ApplyForChange() { dialogue_.ApplyForChange(); } // Command4 "修改身份地址"
    void ForceChange() { dialogue_.ForceChange(); }       // Command5 "强制修改"
    void QueryStatus() { dialogue_.QueryStatus(); }       // Command6 "查询状态"
    void ShowIdStatus(quint8 status) { dialogue_.ShowIdStatus(status); }
    void ABaa() { dialogue_.ABaa(); }

    static constexpr std::chrono::milliseconds CountdownStep = 1000ms;

private:
    friend struct test::PageProbe;
    void OnWaitingChanged(bool waiting);
    void OnCountdownStep();

    QGroupBox* frame2_;
    QLabel* label15_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command6_ = nullptr;
    QLabel* countdownLabel_ = nullptr;
    IdentityDialogue dialogue_;
    std::unique_ptr<Timer> countdown_;
    int secondsLeft_ = 0;
};

} // namespace mv47
