#include "console/ReceivedFrameLayout.h"

#include "console/BigEndian.h"
#include "console/DataFrameBytes.h"
#include "protocol/NumberText.h"

namespace mv47 {

namespace {

using namespace DataFrameBytes;

constexpr qsizetype BareHeaderSize = 2; // marker and the byte after it, nothing more

// Start s and end e of the data while the frame is taken apart; e may still lie past the frame.
struct DataSpan {
    qint64 start = 0;
    qint64 end = 0;
};

std::optional<quint8> ByteAt(QByteArrayView frame, qint64 position) {
    if (position < 0 || position >= frame.size())
        return std::nullopt;
    return quint8(frame[position]);
}

std::optional<MessageKind> SmsKindOf(std::optional<quint8> marker) {
    if (marker == Sms7BitMarker)
        return MessageKind::Sms7Bit;
    if (marker == Sms8BitMarker)
        return MessageKind::Sms8Bit;
    return std::nullopt;
}

// Identity address, then a length of `lengthSize` bytes, then the data.
void TakeGprsFields(QByteArrayView frame, ReceivedFields& fields, DataSpan& span, int lengthSize) {
    const qint64 s = span.start;
    if (const auto identity = BigEndian::ReadWord(frame, s + 2))
        fields.identityAddress = quint16(*identity);
    const qint64 length = BigEndian::ReadNumber(frame, s + 4, lengthSize).value_or(0);
    span.start = s + 4 + lengthSize;
    span.end = span.start + length;
}

// Marker, one byte, the phone, a word length, then the data.
void TakeSmsFields(QByteArrayView frame, ReceivedFields& fields, DataSpan& span) {
    const qint64 s = span.start;
    if (s + 2 + PhoneSize <= frame.size())
        fields.phone = PhoneText(frame.sliced(s + 2, PhoneSize));
    const qint64 length = BigEndian::ReadWord(frame, s + 8).value_or(0);
    span.start = s + 10;
    span.end = span.start + length;
}

// A GPRS layout whose frame holds only the marker and the byte after it shows no data.
bool IsBareHeader(QByteArrayView frame, const DataSpan& span) {
    return frame.size() == span.start + BareHeaderSize;
}

void TakeModeFields(QByteArrayView frame, DataMode mode, ReceivedFields& fields, DataSpan& span) {
    const std::optional<quint8> marker = ByteAt(frame, span.start);
    switch (mode) {
    case DataMode::Transparent:
        span.end = frame.size();
        return;
    case DataMode::GprsFormat:
    case DataMode::GprsLargePacket:
        if (IsBareHeader(frame, span)) {
            fields.hasData = false;
            return;
        }
        TakeGprsFields(frame, fields, span, mode == DataMode::GprsFormat ? 4 : 2);
        return;
    case DataMode::SmsFormat:
        fields.kind = SmsKindOf(marker);
        TakeSmsFields(frame, fields, span);
        return;
    case DataMode::CoexistTransparent:
        fields.kind = SmsKindOf(marker);
        if (fields.kind)
            TakeSmsFields(frame, fields, span);
        else
            span.end = frame.size();
        return;
    case DataMode::CoexistFormat:
        if (marker == GprsLargePacketMarker) {
            fields.kind = MessageKind::GprsFormat;
            if (IsBareHeader(frame, span))
                fields.hasData = false;
            else
                TakeGprsFields(frame, fields, span, 2);
            return;
        }
        fields.kind = SmsKindOf(marker);
        TakeSmsFields(frame, fields, span);
        return;
    case DataMode::Other:
        return;
    }
}

} // namespace

QString PhoneText(QByteArrayView sixBytes) {
    if (sixBytes.isEmpty())
        return {};
    return QString::number(quint8(sixBytes[0]), 16).toUpper() +
           ContiguousHexText(sixBytes.sliced(1));
}

ReceivedFields TakeApartReceivedFrame(QByteArrayView frame, bool passive, DataMode mode) {
    ReceivedFields fields;
    DataSpan span;
    // Exactly five bytes in passive mode is the module's answer to a poll with nothing waiting.
    if (passive && frame.size() != PassiveAnswerHeaderSize) {
        if (const auto address = BigEndian::ReadWord(frame, 1))
            fields.passiveAddress = quint16(*address);
        span.start = PassiveAnswerHeaderSize;
        span.end = PassiveAnswerHeaderSize + BigEndian::ReadWord(frame, 3).value_or(0);
    }
    TakeModeFields(frame, mode, fields, span);
    fields.dataStart = qsizetype(qMin<qint64>(span.start, frame.size()));
    fields.dataEnd = qsizetype(qBound<qint64>(fields.dataStart, span.end, frame.size()));
    return fields;
}

} // namespace mv47
