/*
 * Writes a file's new content by building it under a fresh name in the same folder, and renames it
 * over the target only after every write, sync and close has succeeded. ReplaceFile drives this
 * sequence through a FileReplaceSteps object. Its System instance makes the real calls, and a
 * subclass can override the virtual methods to make a step fail. The errno of the first failed
 * step is captured before later calls can change it, and FileErrorReason turns it into a user
 * text. Symbolic links are followed, so the link survives and the file it names is replaced.
 */
#include "files/FileReplace.h"

#include "files/FileTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace mv47 {

int FileReplaceSteps::Create(const QByteArray& path, mode_t mode) {
    // O_EXCL makes creation fail with EEXIST when the name already exists, so an existing file is
    // never opened and truncated; ReplaceFile then tries another name.
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t FileReplaceSteps::Write(int fd, const char* data, size_t size) {
    return ::write(fd, data, size);
}

int FileReplaceSteps::Sync(int fd) {
    return ::fsync(fd);
}

int FileReplaceSteps::Close(int fd) {
    return ::close(fd);
}

int FileReplaceSteps::Rename(const QByteArray& from, const QByteArray& to) {
    return ::rename(from.constData(), to.constData());
}

// A function-local static: one shared instance of the real calls, built on first use.
FileReplaceSteps& FileReplaceSteps::System() {
    static FileReplaceSteps steps;
    return steps;
}

// Several errnos share one text; for example, ENOSPC and EDQUOT both give ReasonDiskFull. Any
// errno not listed yields ReasonOther with its number filled in.
QString FileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FileTexts::ReasonDiskFull;
    case EACCES:
    case EPERM:
        return FileTexts::ReasonNoPermission;
    case EROFS:
        return FileTexts::ReasonReadOnly;
    case EIO:
        return FileTexts::ReasonIoError;
    case EISDIR:
        return FileTexts::ReasonIsFolder;
    case ENOENT:
        return FileTexts::ReasonMissing;
    case ENOTDIR:
        return FileTexts::ReasonNotAFolder;
    case ENAMETOOLONG:
        return FileTexts::ReasonNameTooLong;
    case EBUSY:
    case ETXTBSY:
        return FileTexts::ReasonBusy;
    case ELOOP:
        return FileTexts::ReasonTooManyLinks;
    case EMFILE:
    case ENFILE:
        return FileTexts::ReasonTooManyOpen;
    case EFBIG:
        return FileTexts::ReasonTooLarge;
    default:
        return FileTexts::ReasonOther.arg(error);
    }
}

namespace {

// The file a save writes: the target of a symbolic link, so that the link itself stays.
QString TargetOf(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        // An empty target falls back to the path itself.
        if (!target.isEmpty())
            return target;
    }
    return path;
}

// The permissions of the file being replaced, or nullopt when there is none yet.
std::optional<mode_t> ExistingMode(const QByteArray& path) {
    // stat follows symbolic links. Masking with 07777 keeps the permission, setuid, setgid and
    // sticky bits and drops the file-type bits.
    struct stat status {};
    if (::stat(path.constData(), &status) == 0)
        return status.st_mode & 07777;
    return std::nullopt;
}

QByteArray NewFileBeside(const QByteArray& path) {
    // Example: target a.MV47 and tag 0x1f3c give a.MV47.saving-1f3c. The new file sits beside the
    // target, so the final rename stays within one file system.
    const quint32 tag = QRandomGenerator::global()->generate();
    return path + ".saving-" + QByteArray::number(tag, 16);
}

bool WriteWhole(FileReplaceSteps& steps, int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        // Partial writes are expected: the loop advances by what was written and retries the rest.
        // EINTR retries the same chunk unchanged.
        const ssize_t written = steps.Write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) { // no progress and no error: the disk took nothing
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

} // namespace

QString ReplaceFile(const QString& path, const QByteArray& bytes, FileReplaceSteps& steps) {
    const QByteArray target = QFile::encodeName(TargetOf(path));
    const std::optional<mode_t> oldMode = ExistingMode(target);
    // A new file gets what the umask leaves of read and write for all.
    const mode_t mode = oldMode.value_or(0666);

    QByteArray temporary;
    int fd = -1;
    // Only EEXIST leads to a new name, at most 8 times; any other Create failure is returned at
    // once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = NewFileBeside(target);
        fd = steps.Create(temporary, mode);
        if (fd < 0 && errno != EEXIST)
            return FileErrorReason(errno);
    }
    if (fd < 0)
        return FileErrorReason(EEXIST);
    // The umask applied at creation; a replacement keeps exactly the old file's permissions.
    if (oldMode)
        ::fchmod(fd, *oldMode);

    int error = 0;
    // errno is read right after the failing step, before Close can overwrite it. Sync runs only
    // once every byte is written.
    if (!WriteWhole(steps, fd, bytes) || steps.Sync(fd) != 0)
        error = errno;
    // A close error is reported only when no earlier step failed.
    if (steps.Close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && steps.Rename(temporary, target) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return FileErrorReason(error);
    }
    // Make the rename itself durable; the new content is already on the disk.
    const QByteArray folder = QFile::encodeName(QFileInfo(TargetOf(path)).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder is ignored: the rename has already happened, so the save
    // counts as done.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    // An empty text tells the caller the save succeeded.
    return {};
}

} // namespace mv47
