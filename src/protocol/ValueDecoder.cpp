#include "core/StoreSlots.h"
#include "protocol/AnswerLength.h"
#include "protocol/NumberText.h"
#include "protocol/ParamTable.h"
#include "protocol/ServerType.h"
#include "protocol/ValueCodec.h"

#include <QStringList>

namespace mv47 {

namespace {

// The raw value of an answer's value bytes; nullopt when the answer is too short for its kind.
std::optional<ParamValue> ValueOf(const ParamSpec& param, QByteArrayView value) {
    const qsizetype size = AnswerValueSize(param.kind, value);
    if (value.size() < size)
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
    case ValueKind::HexBytes:
    case ValueKind::Phone:
    case ValueKind::SerialSetting:
        return value.first(size).toByteArray();
    case ValueKind::Text:
        return QString::fromLatin1(value.sliced(1, byteAt(0)));
    case ValueKind::Version:
        return QString::fromLatin1(value.first(size));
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
