// Every command that saves the parameter file, on a disk with no byte left: the old file stays as
// it was and the user is told the save failed, with the file and the reason.
#include "ToolRig.h"
#include "support/FullDisk.h"

#include <QDir>
#include <functional>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

struct SavePath {
    const char* name;
    std::function<void(ToolRig&)> run;
};

// Opens the basic page, ticks Check1 and clicks Command3, then advances the test clock 5000 so the
// timed work behind that click runs to its end; the test afterwards expects the save-failure
// message, so this path has to reach a save.
void SetOnPage(ToolRig& rig) {
    Trigger(rig.window, u"sBasic"_s);
    QWidget* page = rig.Child<QWidget>(u"Form9"_s);
    ASSERT_NE(page, nullptr);
    Click(*page, u"Check1"_s);
    Click(*page, u"Command3"_s);
    rig.clock.Advance(5000);
}

// Triggers sSetAll and gives it 10000 on the test clock, twice the page path's time, before the
// file is checked.
void SetAll(ToolRig& rig) {
    Trigger(rig.window, u"sSetAll"_s);
    rig.clock.Advance(10000);
}

void FinishWizard(ToolRig& rig) {
    Trigger(rig.window, u"sSetWizard"_s);
    // The three wizard forms are answered in this order, Command1 on each; the helper stops at the
    // first form that is not found.
    for (const QString& form : {u"Form5"_s, u"Form6"_s, u"Form7"_s}) {
        QWidget* window = rig.Child<QWidget>(form);
        ASSERT_NE(window, nullptr) << form.toStdString();
        Click(*window, u"Command1"_s);
    }
    rig.clock.Advance(10000);
}

class FullDiskSave : public testing::TestWithParam<SavePath> {};

TEST_P(FullDiskSave, KeepsTheOldFileByteForByteAndSaysSo) {
    FullDisk disk;
    // A machine that cannot provide the full volume skips the test with the reason rather than
    // failing it.
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    ToolRig rig;
    rig.ConnectAndReadEverything();
    const QString path = disk.FilePath(u"SN0001.MV47"_s);
    ASSERT_TRUE(WriteParamFile(path, {{1, u"MV4700"_s}}));
    // The original bytes are captured before the disk is filled; if the file cannot be opened this
    // yields an empty array, and the final comparison then expects an empty file.
    const QByteArray old = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    rig.state.CurrentFile = path;
    rig.state.FileEnabled = true;
    // Queuing the same path means SaveAs is pointed at the existing file rather than a new one.
    rig.prompts.fileAnswers.push_back(path); // for 另存为
    // Filling comes last, after the starting file is written and read back, so setup itself still
    // had room.
    disk.Fill();

    GetParam().run(rig);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // The expected message is three lines: the failure text, the path with native separators, then
    // the reason.
    const QString failure =
        u"参数文件保存失败：\n"_s + QDir::toNativeSeparators(path) + u"\n磁盘空间不足"_s;
    EXPECT_TRUE(rig.prompts.Messages().contains(failure))
        << rig.prompts.Messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FullDiskSave,
    testing::Values(SavePath{"Save", [](ToolRig& rig) { Trigger(rig.window, u"sSaveFile"_s); }},
                    SavePath{"SaveAs", [](ToolRig& rig) { Trigger(rig.window, u"sSaveAsFile"_s); }},
                    SavePath{"PageSet", SetOnPage}, SavePath{"SetAll", SetAll},
                    SavePath{"Wizard", FinishWizard}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mv47::test
