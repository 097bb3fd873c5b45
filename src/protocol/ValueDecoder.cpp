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

// How many value bytes an answer of this kind must carry (a text: its length byte and as many
// characters as that byte says).
qsizetype NeededBytes(ValueKind kind, QByteArrayView value) {
    switch (kind) {
    case ValueKind::Word:
    case ValueKind::SerialSetting:
        return 2;
    case ValueKind::DottedAddress:
        return DottedAddressBytes;
    case ValueKind::HexBytes:
        return HexAnswerBytes;
    case ValueKind::Phone:
        return PhoneBytes;
    case ValueKind::Version:
        return VersionBytes;
    case ValueKind::Text:
        return value.isEmpty() ? 1 : 1 + quint8(value[0]);
    case ValueKind::Code:
    case ValueKind::Byte:
    case ValueKind::Tenths:
        break;
    }
    return 1;
}

// The slot text of an answer's value bytes; nullopt when the answer is too short for its kind.
std::optional<QString> ValueText(const ParamSpec& param, QByteArrayView value) {
    if (value.size() < NeededBytes(param.kind, value))
        return std::nullopt;
    const auto byteAt = [value](qsizetype i) { return quint8(value[i]); };
    switch (param.kind) {
    case ValueKind::Code:
        return param.codes().AnswerText(byteAt(0));
    case ValueKind::Byte:
        return QString::number(byteAt(0));
    case ValueKind::Word:
        return QString::number(byteAt(0) * 256 + byteAt(1));
    case ValueKind::DottedAddress:
        return DottedText(value.first(DottedAddressBytes));
    case ValueKind::Text:
        return QString::fromLatin1(value.sliced(1, byteAt(0)));
    case ValueKind::HexBytes:
        return ContiguousHexText(value.first(HexAnswerBytes));
    case ValueKind::Phone:
        return QString::number(byteAt(0)) + ContiguousHexText(value.sliced(1, PhoneBytes - 1));
    case ValueKind::Tenths:
        return TenthsText(byteAt(0));
    case ValueKind::Version:
        return QString::fromLatin1(value.first(VersionBytes));
    case ValueKind::SerialSetting:
        return SerialSettingText(byteAt(0), byteAt(1));
    }
    return std::nullopt;
}

bool IsPortNumber(const QString& text, quint32 port) {
    return ParseDecimal(text, 0xFFFF) == port;
}

// Public server 1 is an own-server setting to the module: no address, the maker's first host and
// its TCP or UDP port on the main channel, or the maker's other port on the backup channel. It is
// recognised from the store as it stands when the main domain has been decoded. Slots that are
// not numbers do not match.
void ApplyServerTypeRule(TextTable& store) {
    if (store[Slot::MainServerIp] != NoServerAddress ||
        store[Slot::MainDomain] != PublicServer1Host)
        return;
    const QString& mainPort = store[Slot::MainServerPort];
    if (IsPortNumber(mainPort, PublicServer1TcpPort) ||
        IsPortNumber(mainPort, PublicServer1UdpPort) ||
        IsPortNumber(store[Slot::BackupServerPort], PublicServer2Port))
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
