#include "core/SharedState.h"
#include "main/MainWindow.h"

#include <gtest/gtest.h>

TEST(MainWindow, CarriesTheProductCaption) {
    mv47::SharedState state;
    mv47::MainWindow window(state);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(u"QM52T0200 MV47设置及测试软件"));
    EXPECT_EQ(window.objectName(), QStringLiteral("MDIForm1"));
}
