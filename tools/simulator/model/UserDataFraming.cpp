/*
 * Splits user data into header fields, a length and a payload according to the module's
 * application mode, and frames a message again. LayoutFor picks the layout from the mode and, in
 * the coexist modes, from the first byte. ShapeOf gives each layout's field and length sizes,
 * which ParseUserMessage and FrameUserMessage both use.
 */
#include "model/UserDataFraming.h"

namespace mv47::sim {

namespace {

struct LayoutShape {
    int fieldsSize = 0;
    int lengthSize = 0;
};

// Header field size, then length size, in bytes; Sms has 8 field bytes and a 2-byte length, so a
// 10-byte header.
LayoutShape ShapeOf(MessageLayout layout) {
    switch (layout) {
    case MessageLayout::Transparent:
        return {0, 0};
    case MessageLayout::GprsFormat:
        return {4, 4};
    case MessageLayout::GprsLarge:
        return {4, 2};
    case MessageLayout::Sms:
        return {8, 2};
    }
    return {};
}

bool IsSmsMarker(quint8 first) {
    return first == marker::Sms7Bit || first == marker::Sms8Bit;
}

MessageLayout LayoutFor(quint8 applicationMode, quint8 first) {
    switch (applicationMode) {
    case appmode::GprsFormat:
        return MessageLayout::GprsFormat;
    case appmode::GprsLargePacket:
        return MessageLayout::GprsLarge;
    case appmode::SmsFormat:
        return MessageLayout::Sms;
    case appmode::CoexistTransparent:
        // In coexist transparent mode only data starting with an SMS marker is framed; anything
        // else passes as transparent data.
        return IsSmsMarker(first) ? MessageLayout::Sms : MessageLayout::Transparent;
    case appmode::CoexistFormat:
        // In coexist format mode any first byte other than the GPRS marker is read as an SMS
        // message.
        return first == marker::Gprs ? MessageLayout::GprsLarge : MessageLayout::Sms;
    // Mode codes not listed, such as 0, pass the data as it is.
    default:
        return MessageLayout::Transparent;
    }
}

quint64 BigEndian(QByteArrayView bytes) {
    quint64 value = 0;
    // At most four length bytes are read here, so the value fits in 64 bits.
    for (const char byte : bytes)
        value = (value << 8) | quint8(byte);
    return value;
}

QByteArray BigEndianBytes(quint64 value, int size) {
    QByteArray bytes(size, '\0');
    // Fills from the last byte backwards and drops high bytes that do not fit; a size of 0 yields
    // an empty array.
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

} // namespace

std::optional<UserMessage> ParseUserMessage(quint8 applicationMode, QByteArrayView bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    const MessageLayout layout = LayoutFor(applicationMode, quint8(bytes[0]));
    const LayoutShape shape = ShapeOf(layout);
    const int headerSize = shape.fieldsSize + shape.lengthSize;
    if (bytes.size() < headerSize)
        return std::nullopt;
    QByteArrayView payload = bytes.sliced(headerSize);
    if (shape.lengthSize > 0) {
        const quint64 declared = BigEndian(bytes.sliced(shape.fieldsSize, shape.lengthSize));
        // The payload is cut at the declared length but never past the bytes present: GprsLarge
        // data declaring 00 0A with only 4 bytes after the header keeps those 4. Bytes past the
        // declared length are dropped.
        payload = payload.first(qsizetype(qMin<quint64>(declared, quint64(payload.size()))));
    }
    // Transparent data has an empty header, so all its bytes become the payload.
    return UserMessage{layout, bytes.first(shape.fieldsSize).toByteArray(), payload.toByteArray()};
}

QByteArray FrameUserMessage(const UserMessage& message) {
    const LayoutShape shape = ShapeOf(message.layout);
    // The fields are used as given, without padding to the layout's size, and the length is taken
    // from the payload actually held.
    QByteArray frame = message.fields;
    frame += BigEndianBytes(quint64(message.payload.size()), shape.lengthSize);
    frame += message.payload;
    return frame;
}

} // namespace mv47::sim
