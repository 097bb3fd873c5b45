/*
 * Parses and formats the digit texts of protocol values. ParseDecimal reads bounded decimal
 * numbers, HexDigitValue and ParseHexByte read hexadecimal bytes, HexByteText and
 * ContiguousHexText write them, and TenthsText writes a byte as tenths.
 */
#include "protocol/NumberText.h"

namespace mv47 {

std::optional<quint32> ParseDecimal(QStringView text, quint32 maximum) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        // The value is kept in 64 bits and checked after each digit, so long texts stop early:
        // with maximum 255, "2560" fails at its fourth digit.
        value = value * 10 + quint64(digit.unicode() - u'0');
        if (value > maximum)
            return std::nullopt;
    }
    return quint32(value);
}

std::optional<quint8> HexDigitValue(QChar digit) {
    const char16_t c = digit.unicode();
    if (c >= u'0' && c <= u'9')
        return quint8(c - u'0');
    if (c >= u'A' && c <= u'F')
        return quint8(c - u'A' + 10);
    if (c >= u'a' && c <= u'f')
        return quint8(c - u'a' + 10);
    return std::nullopt;
}

std::optional<quint8> ParseHexByte(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    quint8 value = 0;
    for (const QChar digit : digits) {
        const std::optional<quint8> nibble = HexDigitValue(digit);
        if (!nibble)
            return std::nullopt;
        // "3F" gives 3 * 16 + 15 = 63; a single digit "7" gives 7.
        value = quint8(value * 16 + *nibble);
    }
    return value;
}

QString HexByteText(quint8 byte) {
    // Pads to two digits and uppercases: 10 gives "0A".
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QString ContiguousHexText(QByteArrayView bytes) {
    QString text;
    text.reserve(2 * bytes.size());
    for (const char byte : bytes)
        text += HexByteText(quint8(byte));
    return text;
}

// 105 gives "10.5": the tens part comes before the point, and the final digit is left out when it
// is zero.
QString TenthsText(quint8 byte) {
    QString text;
    if (byte >= 10)
        text = QString::number(byte / 10);
    text += u'.';
    if (byte % 10 != 0)
        text += QString::number(byte % 10);
    return text;
}

} // namespace mv47
