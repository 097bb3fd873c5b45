#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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

} // namespace mv47::UTF8
