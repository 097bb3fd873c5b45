#pragma once

#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "main/MainWindow.h"
#include "model/ModuleModel.h"
#include "protocol/ResponseParser.h"
#include "support/ServicesRig.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace mv47::test {

// The main window on those services; the quit hook only counts.
struct MainRig : ServicesRig {
    MainWindow window{services};
    int quits = 0;

    MainRig() {
        window.SetQuitCommand([this] { ++quits; });
    }
    QAction* Action(const QString& name) { return window.findChild<QAction*>(name); }
    void Trigger(const QString& name) {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        action->trigger();
    }
};

// Runs the deletions that closing a window posted.
inline void RunDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace mv47::test
