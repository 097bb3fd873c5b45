// Opening a parameter file refreshes every window; the windows stay as the user had them.
#include "ToolRig.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The first 打开 creates the pages it refreshes; the window in front stays maximized.
class OpenFileWindows : public testing::TestWithParam<const char*> {};

TEST_P(OpenFileWindows, TheFrontWindowStaysMaximized) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"SN0001.MV47"_s);
    ASSERT_TRUE(WriteParamFile(path, {{1, u"MV4700"_s}, {38, u"GPRS透明回传"_s}, {39, u"1000"_s}}));
    ToolRig rig;
    rig.window.show();
    rig.prompts.fileAnswers.push_back(path);
    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command2"_s); // 直接进入
    Trigger(rig.window, QString::fromLatin1(GetParam()));
    auto* area = rig.window.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const QMdiSubWindow* front = area->activeSubWindow();
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->isMaximized());

    for (int open = 0; open < 2; ++open) {
        rig.prompts.fileAnswers.push_back(path);
        Trigger(rig.window, u"sOpenFile"_s);
        EXPECT_EQ(area->activeSubWindow(), front);
        EXPECT_TRUE(front->isVisible());
        EXPECT_TRUE(front->isMaximized()) << "after open " << open + 1;
    }
    // The wizard's windows, which the first open created for their refresh, come up maximized.
    Trigger(rig.window, u"sSetWizard"_s);
    for (const QString& form : {u"Form5"_s, u"Form6"_s, u"Form7"_s}) {
        QWidget* window = rig.Child<QWidget>(form);
        ASSERT_NE(window, nullptr) << form.toStdString();
        EXPECT_EQ(area->activeSubWindow(), rig.window.Children().SubWindowOf(form))
            << form.toStdString();
        EXPECT_TRUE(area->activeSubWindow()->isMaximized()) << form.toStdString();
        if (form != u"Form7"_s)
            Click(*window, u"Command1"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(FrontWindows, OpenFileWindows,
                         testing::Values("sParSur", "sSerial", "sGPRSChannel"));

} // namespace
} // namespace mv47::test
