#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Text in the ANSI code page of the tool, code page 936 (GB2312/GBK), whatever the machine's
// locale: ASCII takes one byte, a Chinese character two (lead byte first). Functions return true
// on success; on failure they return false and leave their outputs unchanged unless said
// otherwise.
namespace mv47::GB2312 {

// Contiguous hex of the text's code page 936 bytes ("A中" gives "41D6D0"). A character the code
// page lacks becomes "?" (3F). Fails only when the code page converter is unavailable.
[[nodiscard]] bool AnsiTextToHex(QStringView text, QString& hex);

// Contiguous hex of code page 936 bytes to text. Wherever the scan stands, four digits forming a
// GB2312 code (IsGbCodeHex) give one character; otherwise two digits give the character of one
// byte. Fails at once on an odd number of digits (text unchanged); on a pair that is not
// hexadecimal it fails leaving in `text` what was decoded before it.
[[nodiscard]] bool HexToAnsiText(QStringView hex, QString& text);

// The character of a four-digit GB2312 code, lead byte first. Fails unless IsGbCodeHex(code).
[[nodiscard]] bool GbCodeHexToChar(QStringView code, QChar& character);

// The character of one byte given as exactly two hex digits. A lead byte standing alone is not
// a complete character and gives the replacement character U+FFFD.
[[nodiscard]] bool ByteHexToChar(QStringView byteHex, QChar& character);

// True for exactly four hex digits whose first byte is A1..F7 and second A1..FE.
bool IsGbCodeHex(QStringView text);

// True for two hex digits whose byte is at most A1 or at least F7; false for anything else.
bool IsOutsideLeadHex(QStringView byteHex);

// Hex digits of the one-byte code of `character`, without a leading zero ("A" gives "41", a line
// feed gives "A"). Fails for a character whose code takes two bytes.
[[nodiscard]] bool CharToByteHex(QChar character, QString& hex);

} // namespace mv47::GB2312
