#pragma once

#include "link/ToolServices.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace mv47 {

// The wait box "提示" (Form2), shown over the main window while the start-up read or Set all
// runs and hidden by them when they end. Closing it, or its 停止 button beside the count and the
// bar, asks "是否退出自动查询": OK stops the job at
// once (the link session cancels it: no further answers are taken, nothing more is sent, and the
// job says itself what the stop leaves) and the box is destroyed.
class WaitBox : public QDialog {
    Q_OBJECT
public:
    explicit WaitBox(const ToolServices& services, QWidget* parent = nullptr);

    // "n/37" under the text, and the bar, for `done` items of `count`. When the next item goes
    // out the count names it ("n+1/37"), as the status bar does; the bar still shows n done.
    void SetProgress(int done, int count);

    // Escape counts as a close request.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCount(int number, int count);

    ToolServices services_;
    QLabel* count_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

} // namespace mv47
