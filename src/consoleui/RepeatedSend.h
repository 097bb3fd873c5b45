#pragma once

#include "consoleui/ConsoleWidgets.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace mv47 {

// "定时发送" (Check1): while it is ticked the console's send runs at once and then every Text10
// milliseconds. The repetition ends, and the box is unticked, when a send is refused or has
// nothing to send, when the port is closed or goes, or when another job has taken the link since
// the last send. Destroying the object (closing the console) ends it too.
class RepeatedSend : public QObject {
    Q_OBJECT
public:
    // `send` is the console's send; false when nothing went out.
    RepeatedSend(const SendExtras& controls, const ToolServices& services,
                 std::function<bool()> send, QObject* parent = nullptr);
    ~RepeatedSend() override;

    void Stop();

private:
    void OnToggled(bool on);
    void OnTimer();
    void SendAndArm();

    SendExtras controls_;
    ToolServices services_;
    std::function<bool()> send_;
    std::unique_ptr<Timer> timer_;
};

} // namespace mv47
