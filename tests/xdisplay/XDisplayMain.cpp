#include "XDisplay.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {
VirtualDisplay* display = nullptr;
}

const VirtualDisplay& XDisplay() {
    return *display;
}
} // namespace mv47::test

// The tests of this program see the windows on a real X display with a window manager, as a
// technician's desktop shows them. Without Xvfb the program still runs and its tests skip.
int main(int argc, char** argv) {
    const QString screen = qEnvironmentVariable("MV47_XVFB_SCREEN", QStringLiteral("1024x600x24"));
    mv47::test::VirtualDisplay display(screen, true);
    mv47::test::display = &display;
    qputenv("QT_QPA_PLATFORM", display.IsRunning() ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new mv47::test::TestSettingsFolder);
    return RUN_ALL_TESTS();
}
