/*
 * Makes a file unwritable for the object's lifetime. A non-root process takes away the write bits
 * with chmod. Root is not stopped by permissions, so for root it sets the file system's immutable
 * flag through ioctl. Failures leave IsReadOnly false with the errno text in Reason. The
 * destructor undoes whatever MakeReadOnly achieved.
 */
#include "ReadOnlyFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mv47::test {

namespace {

// Sets or clears the immutable flag; the system's reason when it cannot.
QString SetImmutable(const QString& path, bool immutable) {
    // Opened read-only only to issue the flag ioctls. Writing is not needed to change the flags.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int flags = 0;
    QString reason;
    // Reads the current flags and changes only the immutable bit, so other attributes survive.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd);
    // An empty reason means success.
    return reason;
}

} // namespace

ReadOnlyFile::ReadOnlyFile(QString path) : path_(std::move(path)) {
    MakeReadOnly();
}

ReadOnlyFile::~ReadOnlyFile() {
    MakeWritable();
}

void ReadOnlyFile::MakeReadOnly() {
    const QByteArray path = QFile::encodeName(path_);
    if (::geteuid() != 0) {
        // Removes write permission for everyone. Failure leaves readOnly_ false with errno's text.
        readOnly_ = ::chmod(path.constData(), 0444) == 0;
        if (!readOnly_)
            reason_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    reason_ = SetImmutable(path_, true);
    if (!reason_.isEmpty())
        reason_ = QStringLiteral("cannot mark the file immutable: ") + reason_;
    readOnly_ = reason_.isEmpty();
}

void ReadOnlyFile::MakeWritable() {
    // Nothing to undo when MakeReadOnly failed or MakeWritable already ran.
    if (!readOnly_)
        return;
    if (::geteuid() != 0)
        ::chmod(QFile::encodeName(path_).constData(), 0644);
    else
        SetImmutable(path_, false);
    readOnly_ = false;
}

} // namespace mv47::test
