#pragma once

#include "console/ConsoleModes.h"
#include "console/ConsolePayload.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace mv47 {

// What a user data frame is built from: the module's settings as the store holds them and the
// console's send boxes.
struct SendSettings {
    ModuleFraming framing;
    std::optional<MessageKind> kind; // Combo1's entry
    QString passiveAddress;          // Text8
    QString identityAddress;         // Text6
    QString phone;                   // Text4
};

// The frame that carries `payload` (L bytes):
//  - passive: 24, passive address (word), 57, L (word);
//  - the mode header: GPRS format D8 01, identity address (word), L (32 bits); GPRS large
//    packet and the GPRS kind of the coexisting format D7 01, identity address, L (word);
//    the SMS kinds D9 01 (7 bit) or D8 01 (8 bit), the phone as six packed bytes, L (word);
//    transparent data has no header;
//  - the payload.
// Failures: a phone that is not 11 characters "手机号长度不足！"; an address that is not a
// number 0..65535 or a phone character that is no hexadecimal digit "发送数据失败！"; a frame
// longer than SendBufferSize "发送数据转换失败！". An empty result means there is nothing to send.
BytesOrFailure BuildSendFrame(const SendSettings& settings, const QByteArray& payload);

// The poll of a passive module: 24, passive address (word), 52. "发送数据失败！" for an address
// that is not a number 0..65535.
BytesOrFailure BuildPollFrame(const QString& passiveAddress);

// An address box's decimal text as a 16-bit number.
std::optional<quint16> AddressValue(QStringView text);

// The phone's eleven characters as six bytes: the first character as one hex digit, then the
// following pairs (so decimal digits travel as packed BCD); nullopt for a character that is no
// hexadecimal digit. The caller checks the length.
std::optional<QByteArray> PhoneBytes(QStringView phone);

inline constexpr int PhoneLength = 11;

} // namespace mv47
