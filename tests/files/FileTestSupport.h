/*
 * Small file helpers for the file tests: raw byte reads and writes, fixture paths and text encoded
 * in code page 936.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>

namespace mv47::test {

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString FixturePath(const char* name) {
    return QStringLiteral(MV47_FILE_FIXTURES "/") + QLatin1String(name);
}

// Test data in code page 936.
inline QByteArray Gbk(const QString& text) {
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

} // namespace mv47::test
