/*
 * Tests the parameter file commands of FileCommands against real files in a temporary folder. Each
 * test uses the ParamFile fixture, which holds one SharedState, scripted prompts and a
 * FileCommands bound to both. A test fills the store through ReadParamText, marks a current file
 * as a file command would, then saves or loads and compares bytes or slot texts. The tests cover:
 * Chinese text kept through a round trip, files written by other programs, keys missing from a
 * file, the single-key readers and writers, and saves that cannot be written.
 */
#include "files/FileCommands.h"
#include "files/FileIni.h"
#include "files/FileTexts.h"

#include "FileTestSupport.h"
#include "protocol/ParamText.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace mv47 {
namespace {

using test::FixturePath;
using test::ReadBytes;

class ParamFile : public testing::Test {
protected:
    // Every file a test makes lives in the fixture's temporary folder, which is removed with the
    // fixture.
    QString PathIn(const QString& name) const { return dir.filePath(name); }

    // The current file as a file command leaves it.
    void UseFile(const QString& path) {
        // Loading needs only CurrentFile, as the loader below shows. Saving and WriteIniKey also
        // need FileEnabled, and refuse without it.
        state.CurrentFile = path;
        state.FileEnabled = true;
    }

    // Copies a fixture into the temporary folder and gives the owner read and write, so the tests
    // can save into the copy.
    QString CopyOfFixture(const char* name) {
        const QString path = PathIn(QLatin1String(name));
        EXPECT_TRUE(QFile::copy(FixturePath(name), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Gives every slot the text plus its own index, such as "old7" for slot 7. A slot the file
    // leaves alone is then recognisable by its number.
    void FillStore(const QString& text) {
        for (int slot = 0; slot < TableSize; ++slot)
            ReadParamText(state.Params, slot, text + QString::number(slot));
    }

    QTemporaryDir dir;
    SharedState state;
    test::ScriptedPrompts prompts;
    // Members are built in declaration order, so state and prompts exist before commands takes
    // references to them.
    FileCommands commands{state, prompts, {}};
};

// The slots set before the save. Every other slot must come back empty after the round trip.
const std::map<int, QString> ChineseStore = {
    {10, QStringLiteral(u"GPRS透明智能2")},
    {29, QStringLiteral("4660")},
    {38, QStringLiteral(u"自建")},
    {45, QStringLiteral(u"开启")},
};

TEST_F(ParamFile, ChineseTextsSaveAsCodePage936AndComeBackUnchanged) {
    for (const auto& [slot, text] : ChineseStore)
        ReadParamText(state.Params, slot, text);
    // Slot 50 must still load back empty below. Its text does not survive the save and load.
    ReadParamText(state.Params, 50, QStringLiteral("not kept"));
    UseFile(PathIn("set.MV47"));

    ASSERT_TRUE(commands.SaveParamFile());
    // The saved bytes must match the fixture exactly, so any change in encoding, key order or line
    // ends fails here.
    EXPECT_EQ(ReadBytes(state.CurrentFile), ReadBytes(FixturePath("chinese.MV47")));

    // A fresh store and loader, so every loaded text comes from the file and not from what the
    // saver's store still holds.
    SharedState loaded;
    loaded.CurrentFile = state.CurrentFile;
    FileCommands loader(loaded, prompts, {});
    ASSERT_TRUE(loader.LoadParamFile());
    for (int slot = 0; slot < TableSize; ++slot)
        EXPECT_EQ(ParamText(loaded.Params, slot),
                  ChineseStore.contains(slot) ? ChineseStore.at(slot) : QString())
            << "slot " << slot;
    // A clean save and load show no message at all.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ParamFile, FileFromAnotherProgramLoadsByTheProfileRules) {
    FillStore(QStringLiteral("old"));
    UseFile(CopyOfFixture("foreign.MV47"));

    // Keys in the file replace their slots, and the other slots keep their "old" text. Where key
    // 29 appears twice, the first one wins. A key that holds only blanks leaves its slot
    // unchanged.
    ASSERT_TRUE(commands.LoadParamFile());

    const std::map<int, QString> fromFile = {
        {1, QStringLiteral("QM52T0200")}, {9, QStringLiteral(u"开启")},
        {21, QStringLiteral(u"自建")},    {22, QStringLiteral("5")},
        {29, QStringLiteral("4660")}, // the first of two keys "29"
    };
    for (int slot = 0; slot < TableSize; ++slot)
        EXPECT_EQ(ParamText(state.Params, slot),
                  fromFile.contains(slot) ? fromFile.at(slot)
                                          : QStringLiteral("old") + QString::number(slot))
            << "slot " << slot; // 23 holds blanks only: the slot keeps its text
}

TEST_F(ParamFile, SaveKeepsCommentsOtherSectionsUnknownKeysAndLineEnds) {
    UseFile(CopyOfFixture("foreign.MV47"));
    ASSERT_TRUE(commands.LoadParamFile());
    ReadParamText(state.Params, 9, QStringLiteral(u"关闭"));
    // An empty text means the value is unknown, not that it is empty. The save leaves the file's
    // own key in place.
    ReadParamText(state.Params, 21, {}); // unknown, not empty: the file keeps its key
    ReadParamText(state.Params, 30, QStringLiteral(u"GPRS透明智能2"));

    ASSERT_TRUE(commands.SaveParamFile());

    // The saved file must match foreign-saved.MV47 byte for byte. Comments, other sections,
    // unknown keys and line ends must therefore come through unchanged.
    EXPECT_EQ(ReadBytes(state.CurrentFile), ReadBytes(FixturePath("foreign-saved.MV47")));
}

TEST_F(ParamFile, MissingKeysLeaveTheirSlotsAsTheyWere) {
    // The file holds keys 0 to 9 and 21 to 49, so slots 10 to 20 and slot 50 have no key.
    QByteArray file = "[MV47]\r\n";
    for (int key = 0; key < 50; ++key)
        if (key < 10 || key > 20)
            file += QByteArray::number(key) + "=file" + QByteArray::number(key) + "\r\n";
    UseFile(PathIn("partial.MV47"));
    ASSERT_TRUE(test::WriteBytes(state.CurrentFile, file));
    FillStore(QStringLiteral("old"));

    commands.LoadParamFile();

    for (int slot = 0; slot < TableSize; ++slot) {
        // For example, slot 15 stays "old15" and slot 30 becomes "file30".
        const bool kept = (slot >= 10 && slot <= 20) || slot == 50;
        EXPECT_EQ(ParamText(state.Params, slot),
                  (kept ? QStringLiteral("old") : QStringLiteral("file")) + QString::number(slot));
    }
}

TEST_F(ParamFile, NothingIsWrittenBeforeAFileCommandChoseTheFile) {
    // CurrentFile is set but FileEnabled stays false, as before any file command has run.
    state.CurrentFile = PathIn("never.MV47");
    ReadParamText(state.Params, 0, QStringLiteral("x"));

    EXPECT_FALSE(commands.SaveParamFile());
    EXPECT_FALSE(WriteIniKey(state, FileTexts::Section, "0", "x"));

    // Neither refusal creates the file or shows a prompt.
    EXPECT_FALSE(QFile::exists(state.CurrentFile));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ParamFile, SingleKeysAreReadAndWrittenInTheCurrentFile) {
    UseFile(PathIn("keys.MV47"));
    EXPECT_FALSE(ReadIniKey(state, FileTexts::Section, "3").found); // no file yet

    ASSERT_TRUE(WriteIniKey(state, FileTexts::Section, "3", QStringLiteral(u"开启")));
    // The section written as "mv47" reaches the same section as "MV47". Its value replaces the
    // first one, so the file ends up with one section and one key.
    ASSERT_TRUE(WriteIniKey(state, QStringLiteral("mv47"), "3", QStringLiteral(u"关闭")));

    // The file is written in the GBK encoding with CRLF line ends.
    EXPECT_EQ(ReadBytes(state.CurrentFile), test::Gbk(QStringLiteral(u"[MV47]\r\n3=关闭\r\n")));
    const IniKeyText read = ReadIniKey(state, FileTexts::Section, "3");
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.text, QStringLiteral(u"关闭"));
}

// A save that cannot be written says so, naming the file, and leaves the store as it was.
class FailedSave : public ParamFile, public testing::WithParamInterface<const char*> {};

TEST_P(FailedSave, IsReportedWithTheFileName) {
    const QString target = QString::fromUtf8(GetParam());
    // A regular file that the first target uses as its parent folder, and a folder that the second
    // target names directly.
    ASSERT_TRUE(test::WriteBytes(PathIn("plain"), "not a folder"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.MV47"));
    ReadParamText(state.Params, 0, QStringLiteral("x"));
    // A copy of the store before the save, to show that a failed save leaves it untouched.
    const TextTable before = ParamTexts(state.Params);
    UseFile(PathIn(target));

    EXPECT_FALSE(commands.SaveParamFile());

    ASSERT_EQ(prompts.Messages().size(), 1);
    // Exactly one message, and it names the file in the platform's native path form.
    EXPECT_TRUE(prompts.Messages()[0].contains(QDir::toNativeSeparators(state.CurrentFile)));
    EXPECT_EQ(ParamTexts(state.Params), before);
    EXPECT_EQ(ReadBytes(PathIn("plain")), QByteArray("not a folder"));
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedSave,
                         testing::Values("plain/inside.MV47", // the parent is a file
                                         "folder.MV47"));     // the target is a folder

TEST_F(ParamFile, SaveIntoAReadOnlyFolderLeavesTheOldFileWhole) {
    const QString path = CopyOfFixture("foreign.MV47");
    const QByteArray old = ReadBytes(path);
    const auto folderPermissions = QFile::permissions(dir.path());
    // Drops write permission on the folder. The probe that follows checks whether this user is
    // really bound by that.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool blocked = !QFile(PathIn("probe")).open(QIODevice::WriteOnly);
    if (!blocked) {
        QFile::setPermissions(dir.path(), folderPermissions);
        GTEST_SKIP() << "folder permissions do not bind this user (running as root?)";
    }
    UseFile(path);
    ReadParamText(state.Params, 0, QStringLiteral("new"));

    const bool saved = commands.SaveParamFile();
    // Permissions are restored before any check, so the temporary folder can still be cleaned up.
    QFile::setPermissions(dir.path(), folderPermissions);

    EXPECT_FALSE(saved);
    EXPECT_EQ(prompts.Messages().size(), 1);
    EXPECT_EQ(ReadBytes(path), old);
    // The old file is unchanged and nothing else was left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"foreign.MV47"});
}

} // namespace
} // namespace mv47
