/*
 * Converts between text and hex of its code page 936 bytes, using the Gbk helpers for the encoding
 * itself. Each public function fails when GbkAvailable() says the converter is missing. Decoding
 * checks the GB2312 lead and trail ranges first, so only a plausible pair is handed to the
 * converter as one character. Everything else is decoded byte by byte.
 */
#include "console/GbText.h"

#include "console/HexText.h"
#include "core/Gbk.h"

#include <QByteArray>

namespace mv47::GB2312 {

namespace {

// Inclusive GB2312 ranges: a lead byte from A1 to F7, a trail byte from A1 to FE.
constexpr quint8 FirstGbLead = 0xA1;
constexpr quint8 LastGbLead = 0xF7;
constexpr quint8 FirstGbTrail = 0xA1;
constexpr quint8 LastGbTrail = 0xFE;

// The code page 936 bytes of `text`; false when the converter is unavailable.
bool EncodeCodePage936(QStringView text, QByteArray& bytes) {
    if (!GbkAvailable()) {
        return false;
    }
    bytes = ToGbk(text);
    return true;
}

// The text of code page 936 bytes; false when the converter is unavailable.
bool DecodeCodePage936(QByteArrayView bytes, QString& text) {
    if (!GbkAvailable()) {
        return false;
    }
    text = FromGbk(bytes);
    return true;
}

bool IsInRange(quint8 value, quint8 low, quint8 high) {
    return value >= low && value <= high;
}

} // namespace

// The && short-circuits, so `hex` is left untouched when encoding fails. With count equal to the
// size, BytesToHex cannot fail.
bool AnsiTextToHex(QStringView text, QString& hex) {
    QByteArray bytes;
    return EncodeCodePage936(text, bytes) && BytesToHex(bytes, bytes.size(), hex);
}

// Checking for an odd count first keeps the scan on pair boundaries. Trace of "41D6D0": at 0 the
// four digits "41D6" have lead 41, outside A1..F7, so the pair "41" gives 'A'. At 2, "D6D0" is a
// GB2312 code and gives one character. Near the end, mid returns fewer than four digits,
// IsGbCodeHex rejects them, and the two-digit path takes over.
bool HexToAnsiText(QStringView hex, QString& text) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    QString out;
    qsizetype position = 0;
    while (position < hex.size()) {
        QChar character;
        if (GbCodeHexToChar(hex.mid(position, 4), character)) {
            position += 4;
        } else if (ByteHexToChar(hex.mid(position, 2), character)) {
            position += 2;
        } else {
            text = out;
            return false;
        }
        out += character;
    }
    text = out;
    return true;
}

// Requiring exactly one decoded character lets HexToAnsiText fall back to byte decoding whenever
// the converter maps the pair otherwise.
bool GbCodeHexToChar(QStringView code, QChar& character) {
    if (!IsGbCodeHex(code)) {
        return false;
    }
    quint8 lead = 0;
    quint8 trail = 0;
    if (!ByteHexValue(code.first(2), lead) || !ByteHexValue(code.sliced(2), trail)) {
        return false;
    }
    const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
    QString decoded;
    if (!DecodeCodePage936(QByteArrayView(bytes, 2), decoded) || decoded.size() != 1) {
        return false;
    }
    character = decoded[0];
    return true;
}

// Every value from 00 to FF reaches the converter; only a non-hex pair or a missing converter
// makes this fail.
bool ByteHexToChar(QStringView byteHex, QChar& character) {
    quint8 value = 0;
    if (!ByteHexValue(byteHex, value)) {
        return false;
    }
    const char byte = static_cast<char>(value);
    QString decoded;
    if (!DecodeCodePage936(QByteArrayView(&byte, 1), decoded)) {
        return false;
    }
    character = decoded.isEmpty() ? QChar(QChar::ReplacementCharacter) : decoded[0];
    return true;
}

bool IsGbCodeHex(QStringView text) {
    quint8 lead = 0;
    quint8 trail = 0;
    return text.size() == 4 && ByteHexValue(text.first(2), lead) &&
           ByteHexValue(text.sliced(2), trail) && IsInRange(lead, FirstGbLead, LastGbLead) &&
           IsInRange(trail, FirstGbTrail, LastGbTrail);
}

bool IsOutsideLeadHex(QStringView byteHex) {
    quint8 value = 0;
    return ByteHexValue(byteHex, value) && (value <= FirstGbLead || value >= LastGbLead);
}

// A character the code page lacks encodes as the single byte 3F and so succeeds with "3F".
// QString::number drops leading zeros, so a line feed (0A) gives "A".
bool CharToByteHex(QChar character, QString& hex) {
    QByteArray bytes;
    if (!EncodeCodePage936(QStringView(&character, 1), bytes) || bytes.size() != 1) {
        return false;
    }
    hex = QString::number(static_cast<quint8>(bytes[0]), 16).toUpper();
    return true;
}

} // namespace mv47::GB2312
