/*
 * Tests how UpdateIniFile and ReplaceFile replace a parameter file through the system steps of
 * FileReplaceSteps: create, write, sync, close and rename. FailingSteps overrides those steps to
 * fail one of them with a chosen errno, and each case checks that the old file keeps every byte,
 * that no other file is left in the folder and that the reason text matches the errno. Further
 * tests replace a file through a symbolic link and on a really full disk.
 */
#include "files/FileReplace.h"
#include "files/FileTexts.h"
#include "files/IniFile.h"

#include "FileTestSupport.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mv47 {
namespace {

// ShortWriteThenNothing has no failing call: the first write takes half the bytes and later ones
// take none.
enum class Step { Create, Write, ShortWriteThenNothing, Sync, Close, Rename };

// The system's steps, with one of them failing the way the given errno says.
class FailingSteps : public FileReplaceSteps {
public:
    FailingSteps(Step failing, int error) : failing_(failing), error_(error) {}

    int Create(const QByteArray& path, mode_t mode) override {
        return Fail(Step::Create) ? -1 : FileReplaceSteps::Create(path, mode);
    }
    // writes_ counts the write calls, so only the first passes on half the data; this case passes
    // errno 0 and still expects the disk-full reason.
    ssize_t Write(int fd, const char* data, size_t size) override {
        if (Fail(Step::Write))
            return -1;
        if (failing_ == Step::ShortWriteThenNothing)
            return writes_++ == 0 ? FileReplaceSteps::Write(fd, data, size / 2) : 0;
        return FileReplaceSteps::Write(fd, data, size);
    }
    int Sync(int fd) override { return Fail(Step::Sync) ? -1 : FileReplaceSteps::Sync(fd); }
    // The real close runs before Fail sets errno, so the errno the test chose is the one left
    // after the call.
    int Close(int fd) override {
        const int closed = FileReplaceSteps::Close(fd); // the descriptor goes either way
        return Fail(Step::Close) ? -1 : closed;
    }
    int Rename(const QByteArray& from, const QByteArray& to) override {
        return Fail(Step::Rename) ? -1 : FileReplaceSteps::Rename(from, to);
    }

private:
    // Sets errno only for the chosen step, so the code under test finds that error right after the
    // failing call.
    bool Fail(Step step) {
        if (step != failing_)
            return false;
        errno = error_;
        return true;
    }
    Step failing_;
    int error_;
    int writes_ = 0;
};

// The comment line before the section shows that bytes outside any key must be kept too.
const QByteArray OldContent = QByteArrayLiteral("; kept\r\n[MV47]\r\n1=MV4700\r\n");

struct FailureCase {
    const char* name;
    Step step;
    int error;
    QString reason;
};

class FailedReplace : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedReplace, KeepsTheOldFileByteForByteAndLeavesNothingBehind) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SN0001.MV47"));
    ASSERT_TRUE(test::WriteBytes(path, OldContent));
    FailingSteps steps(GetParam().step, GetParam().error);

    const QString reason = UpdateIniFile(
        path, [](IniDocument& document) { document.SetValue("MV47", "2", "new"); }, steps);

    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(test::ReadBytes(path), OldContent);
    // Only the original file remains, so any temporary file was removed after the failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"SN0001.MV47"});
}

// EACCES maps to no permission, ENOSPC and EDQUOT to disk full, EIO to an I/O error and EROFS to a
// read-only disk.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedReplace,
    testing::Values(
        FailureCase{"CreateDenied", Step::Create, EACCES, FileTexts::ReasonNoPermission},
        FailureCase{"WriteOnAFullDisk", Step::Write, ENOSPC, FileTexts::ReasonDiskFull},
        FailureCase{"WriteThatStopsTakingBytes", Step::ShortWriteThenNothing, 0,
                    FileTexts::ReasonDiskFull},
        FailureCase{"SyncOfAPulledStick", Step::Sync, EIO, FileTexts::ReasonIoError},
        FailureCase{"CloseOverQuota", Step::Close, EDQUOT, FileTexts::ReasonDiskFull},
        FailureCase{"RenameOnAReadOnlyDisk", Step::Rename, EROFS, FileTexts::ReasonReadOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileReplace, KeepsTheOldFilesPermissionsAndALinkStaysALink) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.MV47"));
    const QString link = dir.filePath(QStringLiteral("link.MV47"));
    ASSERT_TRUE(test::WriteBytes(target, OldContent));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    // An empty reason means success.
    EXPECT_EQ(ReplaceFile(link, QByteArrayLiteral("new")), QString());

    // Writing through the link replaced the target, not the link, and the target keeps mode 0640.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::ReadBytes(target), QByteArrayLiteral("new"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The mask 07777 keeps the permission and special bits and drops the file type.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(FileReplace, OnARealFullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
    test::FullDisk disk;
    // Skips, giving the reason, where no full disk can be mounted.
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath(QStringLiteral("SN0001.MV47"));
    ASSERT_TRUE(test::WriteBytes(path, OldContent));
    disk.Fill();

    const QString reason = UpdateIniFile(path, [](IniDocument& document) {
        // 200 nines make the new file larger than the old one, so it cannot fit on the filled
        // disk.
        document.SetValue("MV47", "2", QString(200, QChar(u'9')));
    });

    EXPECT_EQ(reason, FileTexts::ReasonDiskFull);
    EXPECT_EQ(test::ReadBytes(path), OldContent);
    const QStringList files = QDir(disk.FilePath({})).entryList(QDir::Files);
    // Besides the old file only the filler is left.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), (QSet<QString>{"SN0001.MV47", "filler"}));
}

} // namespace
} // namespace mv47
