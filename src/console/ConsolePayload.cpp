/*
 * Turns the send box's text into payload bytes for each text format. Hex and Ansi input first
 * become a hex string, which HexToBytes turns into bytes up to SendBufferSize. Unicode and UTF-8
 * are encoded directly. A failure carries a message and no bytes.
 */
#include "console/ConsolePayload.h"

#include "console/ConsoleTexts.h"
#include "console/GbText.h"
#include "console/HexText.h"
#include "console/Ucs2Text.h"
#include "console/Utf8Text.h"

namespace mv47 {

namespace {

BytesOrFailure Failure(const QString& message) {
    return {{}, message};
}

BytesOrFailure PayloadFromHex(const QString& hex) {
    QByteArray bytes;
    if (!GB2312::HexToBytes(hex, bytes, SendBufferSize))
        return Failure(ConsoleTexts::SendConvertFailed);
    return {bytes, {}};
}

BytesOrFailure PayloadFromUtf8(const QString& text) {
    QByteArray bytes;
    // Empty text skips the conversion and gives an empty payload without a failure.
    if (!text.isEmpty() && !UTF8::TextToUtf8Bytes(text, bytes, SendBufferSize))
        return Failure(ConsoleTexts::SendConvertFailed);
    return {bytes, {}};
}

} // namespace

QString LineEndingText(LineEnding ending) {
    switch (ending) {
    case LineEnding::None:
        return {};
    case LineEnding::Cr:
        return QStringLiteral("\r");
    case LineEnding::Lf:
        return QStringLiteral("\n");
    case LineEnding::CrLf:
        return QStringLiteral("\r\n");
    }
    return {};
}

BytesOrFailure PayloadFromText(TextFormat format, const QString& text, LineEnding ending) {
    QString hex;
    switch (format) {
    case TextFormat::Hex:
        // Hex input ignores the line ending.
        if (!GB2312::NormalizeHexInput(text, hex))
            return Failure(ConsoleTexts::SendProcessFailed);
        return PayloadFromHex(hex);
    case TextFormat::Ansi:
        // The ending is added before conversion, so its bytes count toward the buffer limit.
        if (!GB2312::AnsiTextToHex(text + LineEndingText(ending), hex))
            return Failure(ConsoleTexts::SendProcessFailed);
        return PayloadFromHex(hex);
    case TextFormat::Unicode: {
        QByteArray bytes;
        // The limit is checked after encoding; both a failed encoding and an oversized result give
        // the same message.
        if (!Unicode::TextToUcs2Bytes(text, bytes) || bytes.size() > SendBufferSize)
            return Failure(ConsoleTexts::SendConvertFailed);
        return {bytes, {}};
    }
    case TextFormat::Utf8:
        return PayloadFromUtf8(text + LineEndingText(ending));
    }
    // This is reached only for a format value outside the enumeration.
    return Failure(ConsoleTexts::SendConvertFailed);
}

} // namespace mv47
