/*
 * Reads an INI file from disk into an IniDocument and writes edits back through ReplaceFile.
 * ReadIniFile opens the path once and checks the opened descriptor, so the type and size it tests
 * belong to the file it actually reads. UpdateIniFile chains a read, the caller's edit and a
 * whole-file replacement, stopping at the first failure.
 */
#include "files/IniFile.h"

#include "core/Gbk.h"
#include "files/FileReplace.h"
#include "files/FileTexts.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mv47 {

namespace {

// Far above any parameter file (a few kilobytes): a larger file is refused unread.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

} // namespace

IniReadResult ReadIniFile(const QString& path) {
    IniReadResult result;
    if (!GbkAvailable())
        return {{}, false, FileTexts::NoGbkCodec};
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a FIFO opened for reading would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is not an error: the default result is ok with an empty document, so a
        // later save can create the file.
        if (errno == ENOENT)
            return result;
        return {{}, false, FileErrorReason(errno)};
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it on every return; only a failed open
    // needs the explicit close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, false, FileTexts::ReasonIoError};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {{}, false, FileErrorReason(errno)};
    if (S_ISDIR(status.st_mode))
        return {{}, false, FileErrorReason(EISDIR)};
    if (!S_ISREG(status.st_mode))
        return {{}, false, FileTexts::ReasonNotRegular};
    if (status.st_size > MaxFileBytes)
        return {{}, false, FileTexts::ReasonLargerThanAnyParamFile};
    // Reading one byte past the limit catches a file that grew after fstat, for example one
    // reported at 4 KB that now holds 20 MiB.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, false, FileTexts::ReasonIoError};
    if (bytes.size() > MaxFileBytes)
        return {{}, false, FileTexts::ReasonLargerThanAnyParamFile};
    result.document = IniDocument::Parse(bytes);
    return result;
}

QString UpdateIniFile(const QString& path, const std::function<void(IniDocument&)>& edit,
                      FileReplaceSteps& steps) {
    IniReadResult read = ReadIniFile(path);
    if (!read.ok)
        return read.error;
    edit(read.document);
    return ReplaceFile(path, read.document.Serialise(), steps);
}

} // namespace mv47
