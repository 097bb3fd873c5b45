#pragma once
// What the main window shows of a running job: the wait box's count and the status bar's
// activity text.
#include "main/MainWindow.h"
#include "main/WaitBox.h"

#include <QLabel>
#include <QString>

namespace mv47::test {

// The wait box's "n/total"; empty when no wait box shows.
inline QString WaitBoxCount(const MainWindow& window) {
    const WaitBox* box = window.CurrentWaitBox();
    const auto* label = box ? box->findChild<QLabel*>(QStringLiteral("ProgressCount")) : nullptr;
    return label && box->isVisible() ? label->text() : QString();
}

// What the status bar says the running job is sending ("正在查询：..."); empty between jobs.
inline QString ActivityText(const MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("ActivityPanel"))->text();
}

} // namespace mv47::test
