#include "core/StoreSlots.h"
#include "protocol/NumberText.h"
#include "protocol/ParamTable.h"
#include "protocol/ValueCodec.h"

#include <QStringList>

namespace mv47 {

namespace {

constexpr int AnswerGroupByte = 9;
constexpr int AnswerItemByte = 10;
constexpr int DottedAddressBytes = 4;
constexpr int HexAnswerBytes = 4;
constexpr int PhoneBytes = 6;
constexpr int VersionBytes = 6;

// The public server 1 settings as the module holds them: own-server type, no address, the maker's
// host and its TCP or UDP port on the main channel, or its port on the backup channel.
constexpr quint32 PublicServer1TcpPort = 10000;
constexpr quint32 PublicServer1UdpPort = 20000;
constexpr quint32 PublicServer1BackupPort = 2573;
constexpr QStringView NoAddress = u"0.0.0.0";

QString HexText(QByteArrayView bytes) {
    QString text;
    for (const char byte : bytes)
        text += HexByteText(quint8(byte));
    return text;
}

QString DottedText(QByteArrayView bytes) {
    QStringList parts;
    for (const char byte : bytes)
        parts << QString::number(quint8(byte));
    return parts.join(u'.');
}

QString SerialSettingText(quint8 formatCode, quint8 baudCode) {
    return BaudRateCodes().TextOf(baudCode).value_or(QString()) +
           FrameFormatCodes().TextOf(formatCode).value_or(QString());
}

// The slot text of an answer's value bytes; nullopt when the answer is too short for its kind.
std::optional<QString> ValueText(const ParamSpec& param, QByteArrayView value) {
    const auto byteAt = [value](qsizetype i) { return quint8(value[i]); };
    const auto needs = [value](qsizetype count) { return value.size() >= count; };
    switch (param.kind) {
    case ValueKind::Code:
        return needs(1) ? std::optional(param.codes().AnswerText(byteAt(0))) : std::nullopt;
    case ValueKind::Byte:
        return needs(1) ? std::optional(QString::number(byteAt(0))) : std::nullopt;
    case ValueKind::Word:
        return needs(2) ? std::optional(QString::number(byteAt(0) * 256 + byteAt(1)))
                        : std::nullopt;
    case ValueKind::DottedAddress:
        return needs(DottedAddressBytes)
                   ? std::optional(DottedText(value.first(DottedAddressBytes)))
                   : std::nullopt;
    case ValueKind::Text:
        if (!needs(1) || !needs(1 + byteAt(0)))
            return std::nullopt;
        return QString::fromLatin1(value.sliced(1, byteAt(0)));
    case ValueKind::HexBytes:
        return needs(HexAnswerBytes) ? std::optional(HexText(value.first(HexAnswerBytes)))
                                     : std::nullopt;
    case ValueKind::Phone:
        return needs(PhoneBytes) ? std::optional(QString::number(byteAt(0)) +
                                                 HexText(value.sliced(1, PhoneBytes - 1)))
                                 : std::nullopt;
    case ValueKind::Tenths:
        return needs(1) ? std::optional(TenthsText(byteAt(0))) : std::nullopt;
    case ValueKind::Version:
        return needs(VersionBytes) ? std::optional(QString::fromLatin1(value.first(VersionBytes)))
                                   : std::nullopt;
    case ValueKind::SerialSetting:
        return needs(2) ? std::optional(SerialSettingText(byteAt(0), byteAt(1))) : std::nullopt;
    }
    return std::nullopt;
}

bool IsPortNumber(const QString& text, quint32 port) {
    return ParseDecimal(text, 0xFFFF) == port;
}

// Public server 1 is an own-server setting to the module; it is recognised from the store as it
// stands when the main domain has been decoded. Slots that are not numbers do not match.
void ApplyServerTypeRule(TextTable& store) {
    if (store[Slot::MainServerIp] != NoAddress || store[Slot::MainDomain] != PublicServer1Host)
        return;
    const QString& mainPort = store[Slot::MainServerPort];
    if (IsPortNumber(mainPort, PublicServer1TcpPort) ||
        IsPortNumber(mainPort, PublicServer1UdpPort) ||
        IsPortNumber(store[Slot::BackupServerPort], PublicServer1BackupPort))
        store[Slot::ServerType] = MakerServerText;
}

} // namespace

bool DecodeAnswer(TextTable& store, QByteArrayView answer) {
    if (answer.size() <= AnswerItemByte)
        return false;
    const ParamSpec* param =
        FindParamByAnswer(quint8(answer[AnswerGroupByte]), quint8(answer[AnswerItemByte]));
    if (!param)
        return false;
    const QByteArrayView value =
        answer.size() > ValueStart ? answer.sliced(ValueStart) : QByteArrayView();
    const std::optional<QString> text = ValueText(*param, value);
    if (!text)
        return false;
    store[size_t(param->slot)] = *text;
    if (param->slot == Slot::MainDomain)
        ApplyServerTypeRule(store);
    return true;
}

} // namespace mv47
