#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace mv47 {

// Every command is built in a zero-filled buffer of 101 bytes (positions 0..100).
inline constexpr int FrameBufferSize = 101;
inline constexpr int HeaderSize = 11; // marker, fixed word, group word, item: position of byte 11
inline constexpr int CommandByte = 11;
inline constexpr int ValueStart = 12;
inline constexpr quint8 WriteCode = 1;
inline constexpr quint8 ReadCode = 2;

using FrameBuffer = std::array<quint8, FrameBufferSize>;

inline constexpr std::array<quint8, 6> FrameMarker = {0x4F, 0x3F, 0x2F, 0x1F, 0x5F, 0x6F};
inline constexpr quint8 FixedWordHigh = 0x00;
inline constexpr quint8 FixedWordLow = 0x04;

// A command ready to send: its buffer and the count of bytes to send from position 0. A write
// whose value would pass the buffer has a count above FrameBufferSize and must not be sent.
struct CommandFrame {
    FrameBuffer buffer{};
    int count = 0;

    bool Fits() const { return count >= 1 && count <= FrameBufferSize; }
    QByteArray Bytes() const; // the first `count` bytes (empty when it does not fit)
};

// Marker, fixed word 00 04, group word (big-endian) and item byte; returns 11.
quint16 BuildHeader(FrameBuffer& buffer, quint32 group, quint32 item);

// Group word (hex digits 1-4) and item byte (hex digits 5-6) of a parameter identifier.
// Digits that are not hexadecimal count as 0.
struct ParamIdParts {
    quint16 group = 0;
    quint8 item = 0;
};
ParamIdParts SplitParamId(const QString& paramId);

CommandFrame MakeReadCommand(const QString& paramId);
// The value bytes come from EncodeValue; see ValueCodec.h for the accepted value texts.
CommandFrame MakeWriteCommand(const QString& paramId, const QString& valueText);

CommandFrame MakeFactoryResetCommand();                 // 00 00 / 20, write, no value
CommandFrame MakeVersionCaptionCommand();               // 00 00 / 04, write, no value
CommandFrame MakeIdentityChangeRequest();               // 00 0D / 06, write, no value
CommandFrame MakeIdentityStatusQuery();                 // 00 0D / 04, read
CommandFrame MakeNewIdentityAddress(quint16 address);   // 00 0D / 04, write, word
CommandFrame MakeForcedIdentityChange(quint16 address); // 00 0D / 05, write, word

} // namespace mv47
