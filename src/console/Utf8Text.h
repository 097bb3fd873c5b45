#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// UTF-8 bytes of text. Functions return true on success; on failure they return false and leave
// their outputs unchanged.
namespace mv47::UTF8 {

// The UTF-8 bytes of `text`, without a terminator; their count is bytes.size(). Fails for an
// empty text or when the bytes would pass `capacity`.
[[nodiscard]] bool TextToUtf8Bytes(QStringView text, QByteArray& bytes, qsizetype capacity);

// The text of a whole array of UTF-8 bytes (malformed sequences give U+FFFD). An array that
// decodes to nothing leaves `text` unchanged and still succeeds.
[[nodiscard]] bool Utf8BytesToText(QByteArrayView bytes, QString& text);

// The one, two or three UTF-8 bytes of a 16-bit character code.
QByteArray EncodeUtf8Char(char16_t code);

// The well-formed UTF-8 sequence at the start of `bytes`: its code point and its length in
// bytes. nullopt for a stray continuation byte, a cut or overlong sequence, a surrogate or a code
// past U+10FFFF.
struct Utf8Sequence {
    char32_t code = 0;
    int length = 0;
};
std::optional<Utf8Sequence> DecodeUtf8Sequence(QByteArrayView bytes);

} // namespace mv47::UTF8
