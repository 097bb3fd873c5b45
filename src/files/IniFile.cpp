#include "files/IniFile.h"

#include "core/Gbk.h"
#include "files/FileTexts.h"

#include <QFile>
#include <QSaveFile>

namespace mv47 {

IniReadResult ReadIniFile(const QString& path) {
    IniReadResult result;
    if (!GbkAvailable())
        return {{}, false, FileTexts::NoGbkCodec};
    if (!QFile::exists(path))
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, false, file.errorString()};
    result.document = IniDocument::Parse(bytes);
    return result;
}

QString UpdateIniFile(const QString& path, const std::function<void(IniDocument&)>& edit) {
    IniReadResult read = ReadIniFile(path);
    if (!read.ok)
        return read.error;
    edit(read.document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = read.document.Serialise();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace mv47
