// A parameter file named on the command line (a double click on a .MV47 file) is opened at start
// as 打开 would open it, in place of the connect dialog.
#include "ToolRig.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(StartWithFile, TheFileIsOpenInsteadOfTheConnectDialog) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"SN0001.MV47"_s);
    ASSERT_TRUE(WriteParamFile(path, {{1, u"MV4700"_s}, {39, u"1000"_s}}));
    ToolRig rig(path);
    rig.window.show();
    rig.clock.Advance(ToolRig::StartUpMs);

    EXPECT_EQ(rig.prompts.shown.size(), 0u) << "no dialog, no message";
    EXPECT_EQ(rig.state.CurrentFile, path);
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：文件 SN0001"_s);
    EXPECT_EQ(Form1(rig.window), nullptr);

    // Connecting later is the menu's business.
    Trigger(rig.window, u"sConnect"_s);
    ASSERT_NE(Form1(rig.window), nullptr);
    EXPECT_TRUE(Form1(rig.window)->isVisible());
}

TEST(StartWithFile, AMissingFileIsSaidAndTheConnectDialogFollows) {
    QTemporaryDir folder;
    ToolRig rig(folder.filePath(u"gone.MV47"_s));
    rig.window.show();
    rig.clock.Advance(ToolRig::StartUpMs);

    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"所打开文件不存在！"_s});
    EXPECT_TRUE(rig.state.CurrentFile.isEmpty());
    ASSERT_NE(Form1(rig.window), nullptr);
    EXPECT_TRUE(Form1(rig.window)->isVisible());
}

} // namespace
} // namespace mv47::test
