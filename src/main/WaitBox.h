#pragma once

#include "link/ToolServices.h"

#include <QDialog>
#include <functional>

namespace mv47 {

// The wait box "提示" (Form2), shown over the main window while the start-up read or Set all
// runs and hidden by them when they end. Closing it asks "是否退出自动查询": OK stops the job
// (no further answers are taken, the receive timer and `onStopped` — Set all's sender — are
// disarmed; the job's watchdog runs on to its failure message) and the box is destroyed.
class WaitBox : public QDialog {
    Q_OBJECT
public:
    WaitBox(ToolServices& services, std::function<void()> onStopped, QWidget* parent = nullptr);

    // Escape counts as a close request.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ToolServices& services_;
    std::function<void()> onStopped_;
};

} // namespace mv47
