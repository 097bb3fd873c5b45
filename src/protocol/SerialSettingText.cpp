/*
 * Splits and joins the serial-setting text. The first six characters are the baud digits, an
 * optional comma follows them, and the frame format comes after. The two joined forms differ only
 * in that comma.
 */
#include "protocol/SerialSettingText.h"

#include "protocol/NumberText.h"

namespace mv47 {

namespace {
constexpr int MaxFormatChars = 10;
constexpr quint32 MaxBaudDigitsValue = 999999;
} // namespace

SerialSettingParts SplitSerialSetting(QStringView text) {
    SerialSettingParts parts;
    // The number round trip drops leading zeros, so "009600" gives "9600". If the six characters
    // are not a number, baud stays empty.
    if (const std::optional<quint32> baud =
            ParseDecimal(text.left(SerialBaudDigits), MaxBaudDigitsValue))
        parts.baud = QString::number(*baud);
    QStringView format = text.mid(SerialBaudDigits);
    if (format.startsWith(u','))
        format = format.mid(1);
    parts.format = format.left(MaxFormatChars).toString();
    return parts;
}

QString SerialSettingStoreText(const QString& baud, const QString& format) {
    // Pads the baud to six digits, so "9600" with "N,8,1" gives "009600N,8,1".
    return baud.rightJustified(SerialBaudDigits, QLatin1Char('0')) + format;
}

QString SerialSettingValueText(const QString& storeText) {
    const SerialSettingParts parts = SplitSerialSetting(storeText);
    return storeText.left(SerialBaudDigits) + QLatin1Char(',') + parts.format;
}

} // namespace mv47
