#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Hexadecimal notations of byte data:
//   byte hex       two uppercase digits for one byte ("0A")
//   contiguous hex byte hex after byte hex, no separators ("4F3F2F")
//   spaced hex     byte hex separated by one blank ("4F 3F 2F")
//   free hex input what a user types: digits in either case, blanks or colons between groups
// Every function returns true on success; on failure it returns false and leaves its outputs
// unchanged.
namespace mv47::GB2312 {

// Two uppercase digits of `value`.
QString ByteHex(quint8 value);

// Value of exactly two hexadecimal digits, either case.
[[nodiscard]] bool ByteHexValue(QStringView pair, quint8& value);

// Free hex input to contiguous hex. Consecutive digits pair up from the left; a digit standing
// alone before a separator or at the end is a byte of its own ("12 3A:4" gives "123A04").
// Fails on any character other than a hexadecimal digit, a blank or a colon.
[[nodiscard]] bool NormalizeHexInput(QStringView text, QString& hex);

// Contiguous hex (either case) to bytes. Fails on an odd number of digits, a pair that is not
// hexadecimal, or more bytes than `capacity`.
[[nodiscard]] bool HexToBytes(QStringView hex, QByteArray& bytes, qsizetype capacity);

// Contiguous hex of the first `count` bytes. Fails when `bytes` holds fewer than `count`.
[[nodiscard]] bool BytesToHex(QByteArrayView bytes, qsizetype count, QString& hex);

// Contiguous hex to spaced hex. The first pair is kept as written, later pairs come out in
// upper case. Fails on an odd number of digits or a pair that is not hexadecimal.
[[nodiscard]] bool SpaceHexPairs(QStringView hex, QString& spaced);

} // namespace mv47::GB2312
