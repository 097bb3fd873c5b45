/*
 * Tells, from the first bytes gathered, how long a module's answer is. FindAnswerEnd waits for the
 * 12 header and command bytes and checks the header with HasAnswerHeader. A write's answer then
 * ends right there. A read's answer ends after the value, whose size AnswerValueSize gives from
 * the kind of the parameter named by bytes 9 and 10.
 */
#include "protocol/AnswerLength.h"

#include "protocol/CommandFrame.h"

namespace mv47 {

namespace {
constexpr qsizetype DottedAddressBytes = 4;
constexpr qsizetype HexAnswerBytes = 4;
constexpr qsizetype PhoneBytes = 6;
constexpr qsizetype VersionBytes = 6;

// Requiring the command byte to exceed ReadCode sets an answer apart from a sent read or write,
// which carries 1 or 2.
bool HasAnswerHeader(QByteArrayView frame) {
    for (size_t i = 0; i < FrameMarker.size(); ++i) {
        if (quint8(frame[qsizetype(i)]) != FrameMarker[i])
            return false;
    }
    return quint8(frame[6]) == FixedWordHigh && quint8(frame[7]) == FixedWordLow &&
           quint8(frame[CommandByte]) > ReadCode;
}
} // namespace

qsizetype AnswerValueSize(ValueKind kind, QByteArrayView value) {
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
        // The first value byte is the text's length: a first byte of 5 gives 6 value bytes, so the
        // answer ends at 12 + 6 = 18.
        return value.isEmpty() ? 1 : 1 + quint8(value[0]);
    case ValueKind::Code:
    case ValueKind::Byte:
    case ValueKind::Tenths:
        break;
    }
    return 1;
}

AnswerEnd FindAnswerEnd(AnswerTo command, QByteArrayView gathered) {
    using Kind = AnswerEnd::Kind;
    if (command == AnswerTo::Nothing)
        return {Kind::Unknown};
    // Fewer than 12 bytes cannot yet hold the header and the command byte.
    if (gathered.size() < ValueStart)
        return {Kind::NeedMore};
    if (!HasAnswerHeader(gathered))
        return {Kind::Unknown}; // garbage or an echo of a command: the line's silence ends it
    // A write's answer is just the header and the answer code, 12 bytes.
    if (command == AnswerTo::Write)
        return {Kind::At, ValueStart};
    const ParamSpec* param =
        FindParamByAnswer(quint8(gathered[AnswerGroupByte]), quint8(gathered[AnswerItemByte]));
    // A parameter the table does not know leaves no length to compute.
    if (!param)
        return {Kind::Unknown};
    const QByteArrayView value = gathered.sliced(ValueStart);
    if (param->kind == ValueKind::Text && value.isEmpty())
        return {Kind::NeedMore}; // the length byte says
    return {Kind::At, ValueStart + AnswerValueSize(param->kind, value)};
}

} // namespace mv47
