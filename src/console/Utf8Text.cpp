/*
 * Converts text to and from UTF-8 with Qt's codec for whole arrays. It also offers two byte-level
 * helpers: EncodeUtf8Char builds the sequence for one 16-bit code by hand, and DecodeUtf8Sequence
 * checks and decodes the single sequence at the front of a byte view.
 */
#include "console/Utf8Text.h"

namespace mv47::UTF8 {

bool TextToUtf8Bytes(QStringView text, QByteArray& bytes, qsizetype capacity) {
    if (text.isEmpty()) {
        return false;
    }
    const QByteArray out = text.toUtf8();
    // The check runs on the encoded size: "中" encodes to 3 bytes, so a capacity of 2 fails.
    if (out.size() > capacity) {
        return false;
    }
    bytes = out;
    return true;
}

bool Utf8BytesToText(QByteArrayView bytes, QString& text) {
    const QString decoded = QString::fromUtf8(bytes);
    // An empty decode keeps the previous text and still reports success.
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
        // U+00E9 is 233 = 3*64 + 41, giving C3 A9; U+4E2D gives E4 B8 AD.
        return QByteArray{} + byte(0xC0 + code / 64) + byte(0x80 + code % 64);
    }
    return QByteArray{} + byte(0xE0 + code / 4096) + byte(0x80 + (code / 64) % 64) +
           byte(0x80 + code % 64);
}

std::optional<Utf8Sequence> DecodeUtf8Sequence(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    const auto lead = quint8(bytes[0]);
    int length = 0;
    char32_t code = 0;
    char32_t smallest = 0; // below this the sequence is overlong
    if (lead < 0x80)
        return Utf8Sequence{lead, 1};
    if (lead >= 0xC0 && lead < 0xE0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A lead byte that promises more bytes than remain marks a cut sequence.
    if (bytes.size() < length)
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = quint8(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // E0 80 80 decodes to 0, below 0x800, so it counts as overlong; ED A0 80 gives D800, a
    // surrogate; F4 90 80 80 gives 110000, past the range.
    if (code < smallest || surrogate || code > 0x10FFFF)
        return std::nullopt;
    return Utf8Sequence{code, length};
}

} // namespace mv47::UTF8
