/*
 * Builds module commands in a zero-filled 101-byte buffer. BuildHeader writes the marker, the
 * fixed word, the group word and the item byte. MakeCommand then puts the command code at byte 11
 * and sets count to 12. Writes append their value through EncodeValue or MakeWordWrite, and Bytes
 * copies the first count bytes only when Fits holds.
 */
#include "protocol/CommandFrame.h"

#include "protocol/ValueCodec.h"

namespace mv47 {

// A write whose value passed the buffer yields an empty array rather than a cut frame.
QByteArray CommandFrame::Bytes() const {
    if (!Fits())
        return {};
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
}

quint16 BuildHeader(FrameBuffer& buffer, quint32 group, quint32 item) {
    for (size_t i = 0; i < FrameMarker.size(); ++i)
        buffer[i] = FrameMarker[i];
    buffer[6] = FixedWordHigh;
    buffer[7] = FixedWordLow;
    // The group is reduced to 16 bits and split big-endian: group 0x000D gives 0x00, then 0x0D.
    buffer[8] = quint8((group % 65536) / 256);
    buffer[9] = quint8(group % 256);
    buffer[10] = quint8(item & 0xFF);
    return HeaderSize;
}

// "000F02" gives group 0x000F and item 0x02. A text shorter than six characters leaves empty
// parts, which parse as 0.
ParamIdParts SplitParamId(const QString& paramId) {
    ParamIdParts parts;
    parts.group = quint16(paramId.left(4).toUInt(nullptr, 16));
    parts.item = quint8(paramId.mid(4, 2).toUInt(nullptr, 16));
    return parts;
}

namespace {

CommandFrame MakeCommand(quint16 group, quint8 item, quint8 code) {
    CommandFrame frame;
    BuildHeader(frame.buffer, group, item);
    frame.buffer[CommandByte] = code;
    // 12 bytes cover the header and the command byte; commands without a value send exactly these.
    frame.count = ValueStart;
    return frame;
}

CommandFrame MakeWordWrite(quint16 group, quint8 item, quint16 word) {
    CommandFrame frame = MakeCommand(group, item, WriteCode);
    // The word goes big-endian after the command byte: 0x1234 is sent as 12 34, and the count
    // becomes 14.
    frame.buffer[ValueStart] = quint8(word >> 8);
    frame.buffer[ValueStart + 1] = quint8(word & 0xFF);
    frame.count = ValueStart + 2;
    return frame;
}

} // namespace

CommandFrame MakeReadCommand(const QString& paramId) {
    const ParamIdParts id = SplitParamId(paramId);
    return MakeCommand(id.group, id.item, ReadCode);
}

CommandFrame MakeWriteCommand(const QString& paramId, const QString& valueText) {
    const ParamIdParts id = SplitParamId(paramId);
    CommandFrame frame = MakeCommand(id.group, id.item, WriteCode);
    // The count is the end position EncodeValue returns, so Fits judges whether the value stayed
    // inside the buffer.
    frame.count = EncodeValue(paramId, valueText, frame.buffer, ValueStart);
    return frame;
}

CommandFrame MakeFactoryResetCommand() {
    return MakeCommand(0x0000, 0x20, WriteCode);
}

CommandFrame MakeVersionCaptionCommand() {
    // Written out byte by byte rather than through the header builder; the bytes are the same.
    CommandFrame frame;
    const quint8 bytes[] = {0x4F, 0x3F, 0x2F, 0x1F, 0x5F, 0x6F, 0x00, 0x04, 0x00, 0x00, 0x04, 0x01};
    for (size_t i = 0; i < sizeof bytes; ++i)
        frame.buffer[i] = bytes[i];
    // The count follows the array's size, so editing the bytes changes what is sent.
    frame.count = int(sizeof bytes);
    return frame;
}

CommandFrame MakeIdentityChangeRequest() {
    return MakeCommand(0x000D, 0x06, WriteCode);
}
CommandFrame MakeIdentityStatusQuery() {
    return MakeCommand(0x000D, 0x04, ReadCode);
}
CommandFrame MakeNewIdentityAddress(quint16 address) {
    return MakeWordWrite(0x000D, 0x04, address);
}
CommandFrame MakeForcedIdentityChange(quint16 address) {
    return MakeWordWrite(0x000D, 0x05, address);
}

} // namespace mv47
