/*
 * Builds the bytes the console sends: an optional passive header, the header of the module's
 * application mode, then the payload. The whole frame is checked against SendBufferSize. The
 * Append helpers write into one shared frame and report trouble as a non-empty message, after
 * which the caller drops the frame. Addresses are parsed as decimal 16-bit numbers, and phones are
 * packed two hex digits per byte.
 */
#include "console/ConsoleFrames.h"

#include "console/BigEndian.h"
#include "console/ConsoleTexts.h"
#include "console/DataFrameBytes.h"
#include "console/HexText.h"

namespace mv47 {

namespace {

using namespace DataFrameBytes;

BytesOrFailure Failure(const QString& message) {
    return {{}, message};
}

// Each Append... adds its bytes and returns an empty text, or the failure message and leaves
// the frame to be thrown away.
QString AppendIdentityHeader(QByteArray& frame, quint8 marker, const QString& identity) {
    // The address is checked before anything is appended, so a bad identity leaves the frame as it
    // was.
    const auto address = AddressValue(identity);
    if (!address)
        return ConsoleTexts::SendFailed;
    frame.append(char(marker)).append(char(HeaderFollow));
    BigEndian::AppendWord(frame, *address);
    return {};
}

QString AppendSmsHeader(QByteArray& frame, MessageKind kind, const QString& phone, quint32 length) {
    // The length is checked before the characters, so a 10-digit phone gets the too-short message
    // even when every digit is valid.
    if (phone.size() != PhoneLength)
        return ConsoleTexts::PhoneTooShort;
    const auto phoneBytes = PhoneBytes(phone);
    if (!phoneBytes)
        return ConsoleTexts::SendFailed;
    frame.append(char(kind == MessageKind::Sms7Bit ? Sms7BitMarker : Sms8BitMarker));
    frame.append(char(HeaderFollow)).append(*phoneBytes);
    // The cast keeps the low 16 bits. Any frame that passes BuildSendFrame's size check has at
    // most 30001 payload bytes, which fits.
    BigEndian::AppendWord(frame, quint16(length));
    return {};
}

QString AppendLargePacketHeader(QByteArray& frame, const QString& identity, quint32 length) {
    const QString failure = AppendIdentityHeader(frame, GprsLargePacketMarker, identity);
    if (failure.isEmpty())
        BigEndian::AppendWord(frame, quint16(length));
    return failure;
}

// The header the application mode puts in front of the payload (none for transparent data).
QString AppendModeHeader(QByteArray& frame, const SendSettings& settings, quint32 length) {
    const std::optional<MessageKind> kind = settings.kind;
    // This is false for no kind and for both GPRS kinds.
    const bool smsKind = kind == MessageKind::Sms7Bit || kind == MessageKind::Sms8Bit;
    switch (settings.framing.mode) {
    case DataMode::GprsFormat: {
        const QString failure =
            AppendIdentityHeader(frame, GprsFormatMarker, settings.identityAddress);
        if (failure.isEmpty())
            BigEndian::AppendLong(frame, length);
        return failure;
    }
    case DataMode::GprsLargePacket:
        return AppendLargePacketHeader(frame, settings.identityAddress, length);
    case DataMode::CoexistFormat:
        // Any kind other than GPRS format falls through. An SMS kind then gets the SMS header, and
        // the GPRS transparent kind, or no kind, gets no header. The same holds for SmsFormat and
        // CoexistTransparent.
        if (kind == MessageKind::GprsFormat)
            return AppendLargePacketHeader(frame, settings.identityAddress, length);
        [[fallthrough]];
    case DataMode::SmsFormat:
    case DataMode::CoexistTransparent:
        return smsKind ? AppendSmsHeader(frame, *kind, settings.phone, length) : QString();
    case DataMode::Transparent:
    case DataMode::Other:
        break;
    }
    return {};
}

} // namespace

// toUInt rejects empty text and non-digits, and the range check rejects "65536". For example, "1"
// becomes 0x0001 and is written as 00 01.
std::optional<quint16> AddressValue(QStringView text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

std::optional<QByteArray> PhoneBytes(QStringView phone) {
    if (phone.isEmpty())
        return std::nullopt;
    QByteArray bytes;
    quint8 value = 0;
    // The first character gets a leading '0' to make a whole byte. "13800138000" gives 01, then
    // the pairs "38", "00", "13", "80", "00": six bytes 01 38 00 13 80 00.
    if (!GB2312::ByteHexValue(QString(u'0') + phone.front(), value))
        return std::nullopt;
    bytes.append(char(value));
    for (qsizetype i = 1; i + 1 < phone.size(); i += 2) {
        if (!GB2312::ByteHexValue(phone.mid(i, 2), value))
            return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

// For a passive module the frame starts with PassiveStart, the passive address, PassiveWrite and
// the payload length. Passive address "1" with a 3-byte payload gives PassiveStart 00 01
// PassiveWrite 00 03. With non-passive transparent framing, an empty payload yields an empty
// frame.
BytesOrFailure BuildSendFrame(const SendSettings& settings, const QByteArray& payload) {
    const auto length = quint32(payload.size());
    QByteArray frame;
    if (settings.framing.passive) {
        const auto address = AddressValue(settings.passiveAddress);
        if (!address)
            return Failure(ConsoleTexts::SendFailed);
        frame.append(char(PassiveStart));
        BigEndian::AppendWord(frame, *address);
        frame.append(char(PassiveWrite));
        BigEndian::AppendWord(frame, quint16(length));
    }
    if (const QString failure = AppendModeHeader(frame, settings, length); !failure.isEmpty())
        return Failure(failure);
    // The headers count toward the limit, so with 10 header bytes at most 29991 payload bytes fit.
    if (frame.size() + payload.size() > SendBufferSize)
        return Failure(ConsoleTexts::SendConvertFailed);
    frame.append(payload);
    return {frame, {}};
}

// The poll is four bytes: PassiveStart, the two address bytes and PassiveRead.
BytesOrFailure BuildPollFrame(const QString& passiveAddress) {
    const auto address = AddressValue(passiveAddress);
    if (!address)
        return Failure(ConsoleTexts::SendFailed);
    QByteArray poll;
    poll.append(char(PassiveStart));
    BigEndian::AppendWord(poll, *address);
    poll.append(char(PassiveRead));
    return {poll, {}};
}

} // namespace mv47
