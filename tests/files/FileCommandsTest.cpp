/*
 * Tests the file commands New, Open, Save and SaveAs, the loader and saver, and the helpers that
 * derive file names, all against the parameter store in SharedState. ScriptedPrompts answers the
 * dialogs: it hands out queued file and question answers in order and records each dialog and
 * message it shows, while the panel lambda keeps the last source-panel text. Each test fills slots
 * with ReadParamText, runs commands, then checks the state, the file bytes in code page 936, the
 * dialogs shown and the panel.
 */
#include "files/FileCommands.h"
#include "files/FileTexts.h"

#include "FileTestSupport.h"
#include "protocol/ParamText.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

class FileCommandsTest : public testing::Test {
protected:
    QString PathIn(const QString& name) const { return dir.filePath(name); }

    // Writes the same text into every slot from 0 to TableSize − 1, so a slot changed by a failed
    // command would show a different text.
    void FillStore(const QString& text) {
        for (int slot = 0; slot < TableSize; ++slot)
            ReadParamText(state.Params, slot, text);
    }

    // Only valid after a command has shown at least one dialog.
    const test::ScriptedPrompts::Shown& LastDialog() const { return prompts.shown.back(); }

    QTemporaryDir dir;
    SharedState state;
    test::ScriptedPrompts prompts;
    QString panel;
    // Declared after state, prompts and panel, so those members are built before the commands that
    // use them.
    FileCommands commands{state, prompts, [this](const QString& text) { panel = text; }};
};

TEST_F(FileCommandsTest, SaveWithoutAFileProposesTheIdentityNameAndKeepsTheChosenFile) {
    // Slot 29 holds the identity address: 4660 is 0x1234, which gives the proposed name SN1234.
    ReadParamText(state.Params, 29, QStringLiteral("4660"));
    ReadParamText(state.Params, 45, QStringLiteral(u"开启"));
    // The chosen path lacks .MV47, so the saved file gets the extension appended.
    prompts.fileAnswers = {PathIn("SN1234")}; // typed without the extension

    commands.Save();

    EXPECT_EQ(LastDialog().kind, "save");
    EXPECT_EQ(LastDialog().text, QStringLiteral(u"保存"));
    EXPECT_EQ(prompts.lastInitialFileName, "SN1234");
    EXPECT_EQ(prompts.lastFileFilter, "MV47DataFile(*.MV47)");
    EXPECT_EQ(state.CurrentFile, PathIn("SN1234.MV47"));
    // The file holds only the two filled slots, as code page 936 text with CRLF line ends.
    EXPECT_EQ(test::ReadBytes(state.CurrentFile),
              test::Gbk(QStringLiteral(u"[MV47]\r\n29=4660\r\n45=开启\r\n")));
    EXPECT_EQ(panel, QStringLiteral(u"参数来源：文件 SN1234"));

    // A later page set saves into the same file without asking.
    prompts.Clear();
    ReadParamText(state.Params, 45, QStringLiteral(u"关闭"));
    commands.Save();
    // No dialog is shown because CurrentFile is already set.
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(test::ReadBytes(state.CurrentFile),
              test::Gbk(QStringLiteral(u"[MV47]\r\n29=4660\r\n45=关闭\r\n")));
}

// New uses an open-style dialog titled 新建 and only records the chosen file; the store stays as it
// was and no file exists until a save.
TEST_F(FileCommandsTest, NewChoosesTheFileButWritesNothing) {
    ReadParamText(state.Params, 29, QStringLiteral("4660"));
    const TextTable before = ParamTexts(state.Params);
    prompts.fileAnswers = {PathIn("fresh.MV47")};

    commands.New();

    EXPECT_EQ(LastDialog().kind, "open");
    EXPECT_EQ(LastDialog().text, QStringLiteral(u"新建"));
    // The proposed name comes from slot 29 here as well.
    EXPECT_EQ(prompts.lastInitialFileName, "SN1234");
    EXPECT_EQ(state.CurrentFile, PathIn("fresh.MV47"));
    EXPECT_TRUE(state.FileEnabled);
    EXPECT_EQ(ParamTexts(state.Params), before);
    EXPECT_EQ(panel, QStringLiteral(u"参数来源：文件 fresh"));
    EXPECT_FALSE(QFile::exists(state.CurrentFile));
}

TEST_F(FileCommandsTest, OpenOfAMissingFileSaysSoAndChangesNothing) {
    FillStore(QStringLiteral("kept"));
    state.CurrentFile = PathIn("before.MV47");
    panel = QStringLiteral(u"参数来源：MV47");
    // The answer is a path that does not exist, so only a message is shown and the previous file,
    // the store and the panel stay as they were.
    prompts.fileAnswers = {PathIn("absent.mv47")};

    commands.Open();

    EXPECT_EQ(prompts.Messages(), QStringList{QStringLiteral(u"所打开文件不存在！")});
    EXPECT_EQ(state.CurrentFile, PathIn("before.MV47"));
    for (const QString& text : ParamTexts(state.Params))
        EXPECT_EQ(text, "kept");
    EXPECT_EQ(panel, QStringLiteral(u"参数来源：MV47"));
    // Opening must not create the missing file.
    EXPECT_FALSE(QFile::exists(PathIn("absent.mv47")));
}

// Another program's file dialog asks before a file is replaced; so do 新建 and 另存为 here.
TEST_F(FileCommandsTest, NewAndSaveAsReplaceAFileThatIsThereOnlyWhenTheUserSaysSo) {
    ASSERT_TRUE(test::WriteBytes(PathIn("template.MV47"), "[MV47]\r\n23=99\r\n"));
    ReadParamText(state.Params, 0, QStringLiteral("v1"));
    // Three dialogs pick the same existing file and the questions answer no, no, yes: New and the
    // first SaveAs are refused, and the last SaveAs replaces the file.
    prompts.fileAnswers = {PathIn("template.MV47"), PathIn("template.MV47"),
                           PathIn("template.MV47")};
    prompts.questionAnswers = {false, false, true};

    commands.New();
    commands.SaveAs();
    // After a refusal no file is taken over, and the file's bytes are unchanged.
    EXPECT_TRUE(state.CurrentFile.isEmpty()) << "nothing was chosen";
    EXPECT_EQ(test::ReadBytes(PathIn("template.MV47")), "[MV47]\r\n23=99\r\n");

    commands.SaveAs();
    EXPECT_EQ(prompts.Questions().size(), 3);
    EXPECT_TRUE(prompts.Questions().first().contains(QStringLiteral(u"已存在")));
    // The replaced file keeps key 23, which the store does not hold, and gains 0=v1 after it.
    EXPECT_EQ(test::ReadBytes(PathIn("template.MV47")), "[MV47]\r\n23=99\r\n0=v1\r\n")
        << "replaced, keeping the heartbeat the tool does not know";
}

// Views are registered in a mixed order, but Open refreshes them in a fixed order: Form6 through
// Form12, then the overview Form4 last.
TEST_F(FileCommandsTest, OpenRefreshesEveryViewInItsOrderAfterLoading) {
    ASSERT_TRUE(test::WriteBytes(PathIn("a.MV47"), "[MV47]\r\n38=loaded\r\n"));
    QStringList refreshed;
    // Views register as they are created, in any order.
    const std::vector<std::pair<StoreView, QString>> views = {
        {StoreView::Overview, "Form4"},         {StoreView::SmsChannelPage, "Form12"},
        {StoreView::WizardServer, "Form7"},     {StoreView::SerialAddressPage, "Form8"},
        {StoreView::GprsChannelPage, "Form11"}, {StoreView::WizardMode, "Form6"},
        {StoreView::BasicPage, "Form9"},        {StoreView::SerialChannelPage, "Form10"},
    };
    for (const auto& [view, name] : views)
        commands.SetViewRefresh(view, [&, name = name] {
            // Each refresh checks that the loaded value is already in the store, so refreshing
            // happens only after loading.
            EXPECT_EQ(ParamText(state.Params, 38), "loaded");
            refreshed << name;
        });
    prompts.fileAnswers = {PathIn("a.MV47")};

    commands.Open();

    EXPECT_EQ(refreshed, QStringList({"Form6", "Form7", "Form8", "Form9", "Form10", "Form11",
                                      "Form12", "Form4"}));
}

TEST_F(FileCommandsTest, TheDialogStartsWithTheNameItReturnedLast) {
    ASSERT_TRUE(test::WriteBytes(PathIn("first.MV47"), "[MV47]\r\n"));
    // A nullopt answer cancels its dialog.
    prompts.fileAnswers = {PathIn("first.MV47"), std::nullopt, std::nullopt, std::nullopt};

    commands.Open();
    commands.SaveAs();
    // SaveAs starts from the path the previous dialog returned.
    EXPECT_EQ(prompts.lastInitialFileName, PathIn("first.MV47"));
    commands.New(); // slot 29 empty: no proposed name
    EXPECT_EQ(prompts.lastInitialFileName, PathIn("first.MV47"));
    ReadParamText(state.Params, 29, QStringLiteral("65535"));
    commands.New();
    // 65535 is 0xFFFF, so a proposed name now takes the place of the last path.
    EXPECT_EQ(prompts.lastInitialFileName, "SNFFFF");
}

// Two SaveAs calls write two files; the second leaves one.MV47 as it was written with v1.
TEST_F(FileCommandsTest, SaveAsWritesTheNewFileAndLeavesTheOldOne) {
    ReadParamText(state.Params, 0, QStringLiteral("v1"));
    prompts.fileAnswers = {PathIn("one.MV47"), PathIn("two.MV47")};
    commands.SaveAs();
    ReadParamText(state.Params, 0, QStringLiteral("v2"));

    commands.SaveAs();

    // SaveAs titles its dialog 另存, unlike Save's 保存.
    EXPECT_EQ(LastDialog().text, QStringLiteral(u"另存"));
    EXPECT_EQ(test::ReadBytes(PathIn("one.MV47")), "[MV47]\r\n0=v1\r\n");
    EXPECT_EQ(test::ReadBytes(PathIn("two.MV47")), "[MV47]\r\n0=v2\r\n");
    EXPECT_EQ(panel, QStringLiteral(u"参数来源：文件 two"));
}

TEST_F(FileCommandsTest, OpenOfAFileThatCannotBeReadSaysWhyAndChangesNothing) {
    const QString previous = PathIn("previous.MV47");
    state.CurrentFile = previous;
    state.FileEnabled = true;
    FillStore(QStringLiteral("kept"));
    const TextTable before = ParamTexts(state.Params);
    const QString unreadable = PathIn("folder.MV47"); // a folder cannot be read as a file
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.MV47"));
    bool refreshed = false;
    commands.SetViewRefresh(StoreView::Overview, [&] { refreshed = true; });
    prompts.fileAnswers = {unreadable};

    commands.Open();

    ASSERT_EQ(prompts.Messages().size(), 1);
    // The message starts with the reason text, the path in native separators and a line break;
    // only that start is checked.
    EXPECT_TRUE(prompts.Messages()[0].startsWith(QStringLiteral(u"参数文件读取失败：\n") +
                                                 QDir::toNativeSeparators(unreadable) + '\n'));
    EXPECT_EQ(state.CurrentFile, previous);
    EXPECT_TRUE(state.FileEnabled);
    EXPECT_EQ(ParamTexts(state.Params), before);
    EXPECT_FALSE(refreshed);
    // The panel is never set because Open stopped before loading.
    EXPECT_TRUE(panel.isEmpty());
}

using Command = void (*)(FileCommands&);

// Runs the same cancel test for each command, passed in as a plain function pointer.
class CancelledCommand : public FileCommandsTest, public testing::WithParamInterface<Command> {};

// No file answer is queued, so the one dialog returns no file.
TEST_P(CancelledCommand, ChangesNothingAndSaysNothing) {
    ReadParamText(state.Params, 29, QStringLiteral("4660"));
    const TextTable before = ParamTexts(state.Params);
    bool refreshed = false;
    commands.SetViewRefresh(StoreView::Overview, [&] { refreshed = true; });

    GetParam()(commands);

    ASSERT_EQ(prompts.shown.size(), 1u); // the dialog, nothing after it
    EXPECT_TRUE(state.CurrentFile.isEmpty());
    EXPECT_FALSE(state.FileEnabled);
    EXPECT_EQ(ParamTexts(state.Params), before);
    EXPECT_TRUE(panel.isEmpty());
    EXPECT_FALSE(refreshed);
}

// The unary plus turns each captureless lambda into a function pointer of type Command.
INSTANTIATE_TEST_SUITE_P(Commands, CancelledCommand,
                         testing::Values(
                             +[](FileCommands& c) { c.New(); }, +[](FileCommands& c) { c.Open(); },
                             +[](FileCommands& c) { c.Save(); },
                             +[](FileCommands& c) { c.SaveAs(); }));

// With no current file, LoadParamFile offers the 打开 dialog, gets no answer and reports the file as
// missing.
TEST_F(FileCommandsTest, LoaderAndSaverWithoutAUsablePathOfferTheDialogThenSaySo) {
    EXPECT_FALSE(commands.LoadParamFile());
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral(u"打开"));
    EXPECT_EQ(prompts.Messages(), QStringList{QStringLiteral(u"所打开文件不存在！")});

    prompts.Clear();
    state.FileEnabled = true; // enabled, yet without a path
    // SaveParamFile likewise offers 另存 and reports the save target as missing.
    EXPECT_FALSE(commands.SaveParamFile());
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral(u"另存"));
    EXPECT_EQ(prompts.Messages(), QStringList{QStringLiteral(u"所保存文件不存在！")});
}

// One input and its expected result, shared by the three suites below.
struct NameCase {
    QString given;
    QString expected;
};

class DefaultName : public testing::TestWithParam<NameCase> {};

// Slot 29 holds the identity address in decimal; values from 0 to 65535 become SN and four
// upper-case hex digits, e.g. 43981 → SNABCD. Empty, negative, non-numeric or larger values give
// an empty name.
TEST_P(DefaultName, IsSnAndFourHexDigitsOfTheIdentityAddress) {
    SharedState state;
    ReadParamText(state.Params, 29, GetParam().given);
    EXPECT_EQ(DefaultFileName(state), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, DefaultName,
                         testing::Values(NameCase{"4660", "SN1234"}, NameCase{"0", "SN0000"},
                                         NameCase{"43981", "SNABCD"}, NameCase{"65535", "SNFFFF"},
                                         NameCase{"", ""}, NameCase{"65536", ""},
                                         NameCase{"-1", ""}, NameCase{"12a", ""}));

class PanelText : public testing::TestWithParam<NameCase> {};

// The folder and a .MV47 extension in either case are dropped; a name without an extension is kept
// whole.
TEST_P(PanelText, ShowsTheNameWithoutFolderAndExtension) {
    EXPECT_EQ(SourcePanelText(GetParam().given),
              FileTexts::SourcePanelPrefix + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, PanelText,
                         testing::Values(NameCase{"/home/u/SN1234.MV47", "SN1234"},
                                         NameCase{"/home/u/lower.mv47", "lower"},
                                         NameCase{QStringLiteral(u"/数据/设置.MV47"),
                                                  QStringLiteral(u"设置")},
                                         NameCase{"/home/u/plain", "plain"}));

class TypedName : public testing::TestWithParam<NameCase> {};

// Only .MV47, in any case, counts as the extension, so a.txt becomes a.txt.MV47.
TEST_P(TypedName, GetsTheExtensionWhenItHasNone) {
    EXPECT_EQ(WithExtension(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         testing::Values(NameCase{"/d/a", "/d/a.MV47"},
                                         NameCase{"/d/a.MV47", "/d/a.MV47"},
                                         NameCase{"/d/a.mv47", "/d/a.mv47"},
                                         NameCase{"/d/a.txt", "/d/a.txt.MV47"}));

} // namespace
} // namespace mv47
