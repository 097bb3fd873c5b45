#include "core/StoreSlots.h"
#include "protocol/NumberText.h"
#include "protocol/ParamTable.h"
#include "protocol/ServerType.h"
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

// The raw value of an answer's value bytes; nullopt when the answer is too short for its kind.
std::optional<ParamValue> ValueOf(const ParamSpec& param, QByteArrayView value) {
    if (value.size() < NeededBytes(param.kind, value))
        return std::nullopt;
    const auto byteAt = [value](qsizetype i) { return quint32(quint8(value[i])); };
    switch (param.kind) {
    case ValueKind::Code:
    case ValueKind::Byte:
    case ValueKind::Tenths:
        return byteAt(0);
    case ValueKind::Word:
        return byteAt(0) * 256 + byteAt(1);
    case ValueKind::DottedAddress:
        return value.first(DottedAddressBytes).toByteArray();
    case ValueKind::Text:
        return QString::fromLatin1(value.sliced(1, byteAt(0)));
    case ValueKind::HexBytes:
        return value.first(HexAnswerBytes).toByteArray();
    case ValueKind::Phone:
        return value.first(PhoneBytes).toByteArray();
    case ValueKind::Version:
        return QString::fromLatin1(value.first(VersionBytes));
    case ValueKind::SerialSetting:
        return value.first(2).toByteArray();
    }
    return std::nullopt;
}

bool IsNumber(const ParameterModel& model, int slot, quint32 number) {
    return model.Number(slot) == number;
}

// Public server 1 is an own-server setting to the module: no address, the maker's first host and
// its TCP or UDP port on the main channel, or the maker's other port on the backup channel. It is
// recognised from the model as it stands when the main domain has been decoded.
void ApplyServerTypeRule(ParameterModel& model) {
    if (model.Value(Slot::MainServerIp) != ParamValue(QByteArray(4, '\0')) ||
        model.Value(Slot::MainDomain) != ParamValue(PublicServer1Host))
        return;
    if (IsNumber(model, Slot::MainServerPort, PublicServer1TcpPort) ||
        IsNumber(model, Slot::MainServerPort, PublicServer1UdpPort) ||
        IsNumber(model, Slot::BackupServerPort, PublicServer2Port))
        model.TakeRead(Slot::ServerType, ServerTypeValue(ServerType::PublicServer1));
}

} // namespace

bool DecodeAnswer(ParameterModel& model, QByteArrayView answer) {
    if (answer.size() <= AnswerItemByte)
        return false;
    const ParamSpec* param =
        FindParamByAnswer(quint8(answer[AnswerGroupByte]), quint8(answer[AnswerItemByte]));
    if (!param)
        return false;
    const QByteArrayView value =
        answer.size() > ValueStart ? answer.sliced(ValueStart) : QByteArrayView();
    const std::optional<ParamValue> raw = ValueOf(*param, value);
    if (!raw)
        return false;
    model.TakeRead(param->slot, *raw);
    if (param->slot == Slot::MainDomain)
        ApplyServerTypeRule(model);
    return true;
}

} // namespace mv47
