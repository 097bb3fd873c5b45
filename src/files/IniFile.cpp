#include "files/IniFile.h"

#include "core/Gbk.h"
#include "files/FileReplace.h"
#include "files/FileTexts.h"

#include <QFile>

namespace mv47 {

namespace {

QString ReadFailureReason(const QFile& file) {
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return FileTexts::ReasonNoPermission;
    case QFileDevice::ReadError:
        return FileTexts::ReasonIoError;
    default:
        return file.errorString();
    }
}

} // namespace

IniReadResult ReadIniFile(const QString& path) {
    IniReadResult result;
    if (!GbkAvailable())
        return {{}, false, FileTexts::NoGbkCodec};
    if (!QFile::exists(path))
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, ReadFailureReason(file)};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, false, ReadFailureReason(file)};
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
