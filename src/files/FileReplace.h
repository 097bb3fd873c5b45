#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace mv47 {

// The system calls that replacing a file takes. The real ones are the default; a test replaces one
// of them to fail the way a full disk, a quota or a pulled USB stick makes it fail.
class FileReplaceSteps {
public:
    virtual ~FileReplaceSteps() = default;
    // Each returns what the system call returns and leaves errno set on a failure.
    virtual int Create(const QByteArray& path, mode_t mode);
    virtual ssize_t Write(int fd, const char* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const QByteArray& from, const QByteArray& to);

    // The steps of this process's file system.
    static FileReplaceSteps& System();
};

// Replaces the content of the file at `path` with `bytes` so that no failure can damage it: the
// bytes go to a new file beside it, which is written whole, synced to the disk and closed, each
// step checked, and only then renamed over the old one. On any failure the new file is removed and
// the old file stays as it was, byte for byte. A new file takes the old file's permissions; a path
// that is a symbolic link replaces the file it points to, the link stays.
// Returns an empty text on success, otherwise the reason, for the user.
QString ReplaceFile(const QString& path, const QByteArray& bytes,
                    FileReplaceSteps& steps = FileReplaceSteps::System());

// The reason the user is shown for a failed file operation with this errno.
QString FileErrorReason(int error);

} // namespace mv47
