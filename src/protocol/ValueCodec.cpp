/*
 * Holds the public-server texts and turns frame-format and baud-rate texts into their codes
 * through the code tables.
 */
#include "protocol/ValueCodec.h"

#include "protocol/CodeTables.h"
#include "protocol/NumberText.h"

namespace mv47 {

const QString PublicServer1Host = QStringLiteral("mv47-public1.example.com");
const QString PublicServer2Host = QStringLiteral("mv47-public2.example.com");
const QString MakerServerText = QStringLiteral(u"MV47服务器");

std::optional<int> FrameFormatCode(const QString& text) {
    return FrameFormatCodes().CodeOf(text);
}

std::optional<int> BaudCode(const QString& digits) {
    // The baud rate as a number, so "9600" and "009600" are the same rate.
    const std::optional<quint32> rate =
        digits.size() <= 6 ? ParseDecimal(digits, 999999) : std::nullopt;
    if (!rate)
        return std::nullopt;
    for (const CodeEntry& entry : BaudRateCodes().Entries()) {
        if (ParseDecimal(QString::fromUtf8(entry.text), 999999) == rate)
            return entry.code;
    }
    return std::nullopt;
}

} // namespace mv47
