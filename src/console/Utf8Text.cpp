#include "console/Utf8Text.h"

namespace mv47::UTF8 {

bool TextToUtf8Bytes(QStringView text, QByteArray& bytes, qsizetype capacity) {
    if (text.isEmpty()) {
        return false;
    }
    const QByteArray out = text.toUtf8();
    if (out.size() > capacity) {
        return false;
    }
    bytes = out;
    return true;
}

bool Utf8BytesToText(QByteArrayView bytes, QString& text) {
    const QString decoded = QString::fromUtf8(bytes);
    if (!decoded.isEmpty()) {
        text = decoded;
    }
    return true;
}

QByteArray EncodeUtf8Char(char16_t code) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (code < 0x80) {
        return QByteArray(1, byte(code));
    }
    if (code < 0x800) {
        return QByteArray{} + byte(0xC0 + code / 64) + byte(0x80 + code % 64);
    }
    return QByteArray{} + byte(0xE0 + code / 4096) + byte(0x80 + (code / 64) % 64) +
           byte(0x80 + code % 64);
}

} // namespace mv47::UTF8
