#pragma once

#include "console/TextFormat.h"

#include <QByteArrayView>
#include <QString>

namespace mv47 {

// Bytes as readable text for the console's log, one line whatever they hold: decoded in
// `format`'s encoding (Hex reads as Ansi, the tool's code page), with a dot for each character
// that is not printable (control characters, line breaks) and for each byte that does not decode:
//  - Ansi: a GB2312 pair (lead A1..F7, trail A1..FE) or one ASCII byte; anything else a dot a byte;
//  - Unicode: one UCS-2 character per byte pair, a dot for a surrogate or an odd last byte;
//  - Utf8: one character per well-formed sequence, a dot for each byte of a malformed one.
QString ReadableText(QByteArrayView bytes, TextFormat format);

inline constexpr char16_t UnreadableMark = u'.';

} // namespace mv47
