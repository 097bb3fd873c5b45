#pragma once

namespace mv47 {

// How user data is typed or shown: the entries of the option groups Option1 (sending) and
// Option2 (receiving), by index. Hex is the data's bytes in hex; the others are text encodings:
// Ansi the code page 936 (GB2312) bytes, Unicode UCS-2 high byte first, Utf8 UTF-8.
enum class TextFormat { Hex = 0, Ansi = 1, Unicode = 2, Utf8 = 3 };

inline constexpr int TextFormatCount = 4;

// What ends a send typed as text in a byte encoding (Ansi, Utf8): the entries of Combo3.
enum class LineEnding { None = 0, Cr = 1, Lf = 2, CrLf = 3 };

inline constexpr int LineEndingCount = 4;

} // namespace mv47
