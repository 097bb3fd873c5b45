// The main window on any screen: inside the free area, never above its top.
#include "main/MainRig.h"
#include "main/WindowFit.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace mv47;
using namespace mv47::test;

// QRect lives in the global namespace, so its printer must too.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

// Each case gives the client rectangle FitWindow should return, with the frame margins around it.
// Full HD: the framed size 800x628 centres at (1920 − 800)/2 = 560 and (1080 − 628)/2 = 226, and
// adding the left and top margins gives 564, 250.
TEST(ScreenFit, WindowIsCentredShrunkOrPinnedToTheTopLeft) {
    constexpr QSize Designed(792, 600);
    constexpr QMargins TitleBar(4, 24, 4, 4);
    // A case names its screen for the failure message; available is the screen's free area and
    // expected is the window rectangle inside its frame.
    const struct {
        const char* screen;
        QSize minimum;
        QMargins frame;
        // In the second case the 513-pixel-high area leaves 513 − 28 = 485 for the window, so its
        // height shrinks while the width stays 792, and its top sits 24 below the area's top at
        // 27.
        QRect available;
        // When the minimum does not fit, the window keeps its minimum size and its frame starts at
        // the area's top-left corner, so the title bar stays on screen.
        QRect expected;
    } cases[] = {
        {"full HD: designed size, centred",
         {300, 200},
         TitleBar,
         {0, 0, 1920, 1080},
         {564, 250, 792, 600}},
        {"full HD at 2x with a top panel: as high as the area",
         {300, 200},
         TitleBar,
         {0, 27, 960, 513},
         {84, 51, 792, 485}},
        {"minimum larger than the area: frame at the top-left",
         {700, 500},
         TitleBar,
         {0, 0, 640, 480},
         {4, 24, 700, 500}},
        {"second screen left of and above the first",
         {0, 0},
         {},
         {-1280, -200, 1280, 1024},
         {-1035, 12, 792, 600}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitWindow(Designed, c.minimum, c.frame, c.available), c.expected) << c.screen;
    }
}

TEST(ScreenFit, MainWindowFrameLiesInsideASmallScreen) {
    MainRig rig;
    rig.window.show();
    // Waiting for exposure lets the window take its place on screen before any geometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    const QRect available = rig.window.screen()->availableGeometry();
    ASSERT_EQ(available, QRect(40, 30, 700, 500));                // tests/desktop/small-screen.json
    ASSERT_NE(rig.window.frameGeometry(), rig.window.geometry()); // the frame counts
    // The whole frame, title bar included, must lie inside the free area, not just the client
    // part.
    EXPECT_TRUE(available.contains(rig.window.frameGeometry()));
    // The menu bar's top-left corner, mapped to screen coordinates, must also be inside the area,
    // so the first menu cannot sit above the screen's top.
    const QPoint menuBarTop = rig.window.menuBar()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(available.contains(menuBarTop));
}

// A page larger than the screen is reached with scroll bars, never cut off.
TEST(ScreenFit, APageLargerThanTheScreenScrolls) {
    MainRig rig;
    ChildWindows::Recipe largePage;
    // The replacement recipe builds a page whose minimum size, 900x700, is wider and taller than
    // the 700x500 area of the small screen.
    largePage.create = [] {
        auto* page = new QWidget;
        page->setMinimumSize(900, 700);
        return page;
    };
    rig.window.Children().Register(ChildName::SerialChannel, largePage);
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    // Triggering the action named sSerialChannel opens the page registered above.
    rig.Trigger(QStringLiteral("sSerialChannel"));
    QMdiSubWindow* frame = rig.window.Children().SubWindowOf(ChildName::SerialChannel);
    // The sub-window holds a scroll area that wraps the page; a failed cast stops the test here,
    // before any scroll bar is read.
    auto* scroller = qobject_cast<QScrollArea*>(frame->widget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    // The page keeps its minimum size inside the scroll area, so it is scrolled, not squeezed.
    EXPECT_EQ(scroller->widget()->size(), QSize(900, 700));
}

} // namespace
