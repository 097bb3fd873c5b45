// Under a window manager on a real display: 打开 and 全部设置 leave the windows as they were.
#include "XDisplay.h"
#include "flows/ToolRig.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Both commands build the pages they refresh or read without showing them.
TEST(WindowsKept, OpenAndSetAllKeepTheOverviewMaximized) {
    MV47_REQUIRE_X_DISPLAY();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"SN0001.MV47"_s);
    ASSERT_TRUE(WriteParamFile(path, {{1, u"MV4700"_s}, {39, u"1000"_s}}));
    ToolRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    rig.ConnectAndReadEverything();
    auto* area = rig.window.findChild<QMdiArea*>();
    QMdiSubWindow* overview = rig.window.Children().SubWindowOf(ChildName::Overview);
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(overview->isMaximized());
    const QString title = rig.window.windowTitle();
    ASSERT_TRUE(title.endsWith(u" - [参数概况]"_s)) << title.toStdString();

    rig.prompts.fileAnswers.push_back(path);
    Trigger(rig.window, u"sOpenFile"_s);
    QTest::qWait(20);
    EXPECT_EQ(area->activeSubWindow(), overview);
    EXPECT_TRUE(overview->isMaximized()) << "after 打开";
    EXPECT_EQ(rig.window.windowTitle(), title);

    Trigger(rig.window, u"sSetAll"_s);
    rig.clock.Advance(20000);
    QTest::qWait(20);
    EXPECT_EQ(area->activeSubWindow(), overview);
    EXPECT_TRUE(overview->isMaximized()) << "after 全部设置";
    EXPECT_EQ(rig.window.windowTitle(), title);

    // A page built behind the scenes shows whole when the user opens it.
    Trigger(rig.window, u"sSerial"_s);
    QMdiSubWindow* page = rig.window.Children().SubWindowOf(ChildName::AddressMode);
    EXPECT_EQ(area->activeSubWindow(), page);
    EXPECT_TRUE(page->isMaximized());
    EXPECT_TRUE(page->widget()->isVisible());
    EXPECT_TRUE(rig.window.Children().Find(ChildName::AddressMode)->isVisible());
}

} // namespace
} // namespace mv47::test
