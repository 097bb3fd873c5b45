/*
 * Converts the group number between the decimal text of its box and the eight hex digits that are
 * stored. GroupNumberFromBox parses the trimmed text by hand, with an optional sign, and reports a
 * range error rather than failing. GroupNumberForBox reads the hex digits in pairs, most
 * significant first.
 */
#include "pages/GroupNumber.h"

#include "protocol/NumberText.h"

#include <algorithm>

namespace mv47 {

namespace {

constexpr int GroupNumberDigits = 8;
constexpr int MaxGroupNumberDecimals = 10; // 4294967295

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString EightHexDigits(quint32 value) {
    return QStringLiteral("%1").arg(value, GroupNumberDigits, 16, QLatin1Char('0')).toUpper();
}

} // namespace

GroupNumberConversion GroupNumberFromBox(QStringView boxText) {
    QStringView text = boxText.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Empty text, a bare sign, or text like "12a" gives "00000000" without flagging a range error.
    const bool isNumber = !text.isEmpty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
    if (!isNumber)
        return {EightHexDigits(0), false};

    // Leading zeros are stripped so that "00000000001" isn't counted as too long. One zero is
    // kept, so "000" becomes "0".
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    const bool isZero = text == u"0";
    const bool tooLong = text.size() > MaxGroupNumberDecimals;
    // More than ten digits is always above the maximum, so such text is never parsed.
    const quint64 value = tooLong ? 0 : text.toULongLong();
    // "-0" is taken as 0, while "-5" and "4294967296" are both out of range.
    if ((negative && !isZero) || tooLong || value > MaxGroupNumber)
        return {EightHexDigits(0), true};
    return {EightHexDigits(quint32(value)), false};
}

std::optional<QString> GroupNumberForBox(const QString& storeText) {
    if (storeText.isEmpty())
        return QStringLiteral("0");
    if (storeText.size() != GroupNumberDigits)
        return std::nullopt;
    quint32 value = 0;
    for (qsizetype pair = 0; pair < GroupNumberDigits; pair += 2) {
        const std::optional<quint8> byte = ParseHexByte(QStringView(storeText).mid(pair, 2));
        if (!byte)
            return std::nullopt;
        // For example, "0000012C" reads as 00, 00, 01, 2C, which is 300.
        value = (value << 8) | *byte;
    }
    return QString::number(value);
}

} // namespace mv47
