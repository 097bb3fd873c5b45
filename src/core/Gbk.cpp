/*
 * Converts between Unicode and code page 936 through Qt's GBK converters, built afresh and
 * stateless for each call, and cuts byte strings at character boundaries.
 */
#include "core/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace mv47 {

namespace {

constexpr const char* GbkName = "GBK";

// In code page 936 the bytes 0x81..0xFE open a double-byte character.
bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

} // namespace

bool GbkAvailable() {
    static const bool available =
        QStringEncoder(GbkName).isValid() && QStringDecoder(GbkName).isValid();
    return available;
}

QByteArray ToGbk(QStringView text) {
    QStringEncoder encoder(GbkName, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString FromGbk(QByteArrayView bytes) {
    QStringDecoder decoder(GbkName, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArrayView GbkPrefix(QByteArrayView bytes, qsizetype maxBytes) {
    qsizetype end = 0;
    while (end < bytes.size()) {
        // A lead byte at the very end counts as one byte, so a truncated pair is kept whole.
        // Example: bytes 41 B0 A1 with maxBytes 2 stop after 41, giving one byte.
        const qsizetype width = IsLeadByte(bytes[end]) && end + 1 < bytes.size() ? 2 : 1;
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return bytes.first(end);
}

} // namespace mv47
