#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// UCS-2 bytes: two bytes per 16-bit character code, high byte first. Functions return true on
// success; on failure they return false and leave their outputs unchanged.
namespace mv47::Unicode {

// The UCS-2 bytes of `text` ("A中" gives 00 41 4E 2D); their count is bytes.size(). Fails for an
// empty text.
[[nodiscard]] bool TextToUcs2Bytes(QStringView text, QByteArray& bytes);

// The text of the first `count` bytes. Fails when `count` is odd or 0, or more than `bytes` holds.
[[nodiscard]] bool Ucs2BytesToText(QByteArrayView bytes, qsizetype count, QString& text);

// True when a character's code, read as a signed 16-bit number, is 256 or more: codes 0100 to
// 7FFF count, codes from 8000 up do not.
bool HasWideChar(QStringView text);

} // namespace mv47::Unicode
