#include "console/ConsolePayload.h"

#include "console/ConsoleTexts.h"
#include "console/GbText.h"
#include "console/HexText.h"
#include "console/Ucs2Text.h"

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

} // namespace

BytesOrFailure PayloadFromText(TextFormat format, const QString& text) {
    QString hex;
    switch (format) {
    case TextFormat::Hex:
        if (!GB2312::NormalizeHexInput(text, hex))
            return Failure(ConsoleTexts::SendProcessFailed);
        return PayloadFromHex(hex);
    case TextFormat::Ansi:
        if (!GB2312::AnsiTextToHex(text, hex))
            return Failure(ConsoleTexts::SendProcessFailed);
        return PayloadFromHex(hex);
    case TextFormat::Unicode: {
        QByteArray bytes;
        if (!Unicode::TextToUcs2Bytes(text, bytes) || bytes.size() > SendBufferSize)
            return Failure(ConsoleTexts::SendConvertFailed);
        return {bytes, {}};
    }
    }
    return Failure(ConsoleTexts::SendConvertFailed);
}

} // namespace mv47
