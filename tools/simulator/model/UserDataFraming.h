#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace mv47::sim {

// Application mode codes of the module (000F02) that frame user data with a header.
namespace appmode {
inline constexpr quint8 GprsFormat = 2;
inline constexpr quint8 GprsLargePacket = 3;
inline constexpr quint8 SmsFormat = 5;
inline constexpr quint8 CoexistTransparent = 6;
inline constexpr quint8 CoexistFormat = 7;
} // namespace appmode

// Header markers in the first byte of a framed message.
namespace marker {
inline constexpr quint8 Gprs = 0xD7;
inline constexpr quint8 Sms8Bit = 0xD8;
inline constexpr quint8 Sms7Bit = 0xD9;
} // namespace marker

enum class MessageLayout {
    Transparent, // the data alone
    GprsFormat,  // 2 bytes, identity address word, 32-bit length, data
    GprsLarge,   // 2 bytes, identity address word, 16-bit length, data
    Sms,         // marker, 1 byte, 6 phone bytes, 16-bit length, data
};

// One piece of user data as the module's application mode frames it. `fields` are the header
// bytes before the length (empty for transparent data); the length is that of `payload`.
struct UserMessage {
    MessageLayout layout = MessageLayout::Transparent;
    QByteArray fields;
    QByteArray payload;
};

// Takes apart user data sent to a module in `applicationMode`. The payload is what follows the
// header, cut at the declared length. Nothing (nullopt) for empty data and for data shorter than
// its layout's header.
std::optional<UserMessage> ParseUserMessage(quint8 applicationMode, QByteArrayView bytes);
// The message framed again: its fields, the length of its payload, the payload.
QByteArray FrameUserMessage(const UserMessage& message);

} // namespace mv47::sim
