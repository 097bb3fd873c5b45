#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace mv47 {

// The value of a decimal text (ASCII digits, blanks around them allowed) when it is at most
// `maximum`; nullopt for an empty text, any other character or a larger value.
std::optional<quint32> ParseDecimal(QStringView text, quint32 maximum);

// The value of one hexadecimal digit (either case); nullopt for any other character.
std::optional<quint8> HexDigitValue(QChar digit);

// A byte from one or two hexadecimal digits ("3F", "7"); nullopt when a character is not a digit.
std::optional<quint8> ParseHexByte(QStringView digits);

// Two uppercase hexadecimal digits of a byte, with a leading zero below 0x10.
QString HexByteText(quint8 byte);
// The bytes' two-digit texts one after another, no separators ("4F3F2F").
QString ContiguousHexText(QByteArrayView bytes);

// A byte divided by ten in the pattern "#.#": 25 gives "2.5", 20 "2.", 5 ".5", 0 ".".
QString TenthsText(quint8 byte);

} // namespace mv47
