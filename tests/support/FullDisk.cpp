/*
 * Gives a test a tiny tmpfs of its own, mounted over a QTemporaryDir, that Fill can exhaust. The
 * constructor mounts it or records why it could not. The destructor unmounts it before the member
 * folder is removed. FilePath places files inside it.
 */
#include "FullDisk.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace mv47::test {

FullDisk::FullDisk() {
    if (!folder_.isValid()) {
        reason_ = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray path = QFile::encodeName(folder_.path());
    // 64 KiB keeps filling fast. On failure the errno text is kept for the skip message.
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        reason_ = QStringLiteral("cannot mount a tmpfs (needs root): ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk() {
    // MNT_DETACH detaches even if files are still open. The destructor body runs before folder_ is
    // destroyed, so the folder is emptied of the mount first.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

void FullDisk::Fill() {
    const QByteArray path = QFile::encodeName(FilePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    const QByteArray block(512, 'x');
    // 512-byte blocks until a write fails or writes nothing. The byte-wise loop then takes the
    // remainder.
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The last partial block: one byte at a time until nothing fits.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

} // namespace mv47::test
