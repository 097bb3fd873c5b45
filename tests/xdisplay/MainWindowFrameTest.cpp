// The main window under a window manager: its frame, title bar and close box on the screen.
#include "XDisplay.h"
#include "main/MainRig.h"

#include <QScreen>
#include <QTest>

namespace mv47::test {
namespace {

// ctest runs this at 1024x600 and at twice the scale on 1920x1080.
TEST(MainWindowFrame, LiesInsideTheScreensFreeArea) {
    MV47_REQUIRE_WINDOW_MANAGER();
    MainRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    // The frame comes with the window manager's answer.
    for (int waited = 0; waited < 5000 && rig.window.frameGeometry() == rig.window.geometry();
         waited += 20)
        QTest::qWait(20);
    QTest::qWait(100);
    const QRect available = rig.window.screen()->availableGeometry();
    const QRect framed = rig.window.frameGeometry();
    ASSERT_NE(framed, rig.window.geometry()) << "openbox drew no frame";
    EXPECT_TRUE(available.contains(framed))
        << framed.x() << ',' << framed.y() << ' ' << framed.width() << 'x' << framed.height();
}

} // namespace
} // namespace mv47::test
