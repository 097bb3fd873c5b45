/*
 * Decides whether a value text can become exactly the value bytes the encoder writes for a
 * parameter and, when it cannot, which message says why. IsWritableText dispatches on the
 * parameter's kind to small checks: digit scans, bounded decimal parsing, code tables, and the
 * dotted-address and serial-setting parsers the encoder also uses. ValueProblem calls
 * IsWritableText first and chooses a message only when the check fails, so its per-kind cases must
 * stay in step with the check. EncodingRange supplies the default numeric limits to both.
 */
#include "protocol/ValueCheck.h"

#include "protocol/ValueCheckTexts.h"

#include "core/StoreSlots.h"
#include "protocol/NumberText.h"
#include "protocol/SerialSettingText.h"
#include "protocol/ServerType.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

// Two digits per byte, so a hex value is at most four bytes; with the even-count rule the accepted
// lengths are 2, 4, 6 and 8.
constexpr qsizetype MaxHexDigits = 8; // four bytes

// An empty view passes because the loop never runs; callers check the length themselves.
bool AllHexDigits(QStringView text) {
    for (const QChar digit : text) {
        if (!HexDigitValue(digit))
            return false;
    }
    return true;
}

// Also true for an empty view, so the phone check relies on its exact length test.
bool AllDecimalDigits(QStringView text) {
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            return false;
    }
    return true;
}

// Characters the module stores one byte each: ASCII. Anything else would reach it as 0.
bool AllSingleByte(QStringView text) {
    for (const QChar character : text) {
        if (character.unicode() > 0x7F)
            return false;
    }
    return true;
}

// A code parameter without a code table is never writable as a code.
bool KnownCode(const ParamSpec& param, QStringView text) {
    // The server type's third text is derived, never a code of its own (it is written as 0).
    if (param.slot == Slot::ServerType)
        return ServerTypeOfText(text).has_value();
    return param.codes != nullptr && param.codes().CodeOf(text).has_value();
}

} // namespace

// Byte and Word get their range from the kind; among the other kinds only the GroupNumber slot has
// one, a full four-byte range.
std::optional<ValueRange> EncodingRange(const ParamSpec& param) {
    switch (param.kind) {
    case ValueKind::Byte:
        return ValueRange{0, 0xFF};
    case ValueKind::Word:
        return ValueRange{0, 0xFFFF};
    default:
        if (param.slot == Slot::GroupNumber)
            return ValueRange{0, 0xFFFFFFFF};
        return std::nullopt;
    }
}

bool InRange(QStringView text, ValueRange range) {
    // The maximum is handed to ParseDecimal as its bound, so only the lower end is tested here;
    // with {1000, 65535}, "999" parses but fails the minimum, and "70000" does not parse.
    const std::optional<quint32> value = ParseDecimal(text, range.maximum);
    return value && *value >= range.minimum;
}

bool IsWritableText(const ParamSpec& param, QStringView text, std::optional<ValueRange> range) {
    bool writable = false;
    switch (param.kind) {
    case ValueKind::Byte:
    case ValueKind::Word:
        // A given range replaces the encoding range, for example OwnServerPortRange turns down
        // "80" for a port word; EncodingRange always has a value for Byte and Word.
        writable = InRange(text, range.value_or(*EncodingRange(param)));
        break;
    case ValueKind::Code:
        writable = KnownCode(param, text);
        break;
    case ValueKind::DottedAddress:
        writable = ParseDottedIp(text.toString()).has_value();
        break;
    case ValueKind::Text:
        // The length counts UTF-16 units, but only ASCII passes, so each unit is one frame byte.
        writable = text.size() <= MaxTextChars && AllSingleByte(text);
        break;
    case ValueKind::HexBytes:
        // At least one whole byte, and only whole bytes: a last single digit would be lost.
        writable = text.size() >= 2 && text.size() <= MaxHexDigits && text.size() % 2 == 0 &&
                   AllHexDigits(text);
        break;
    case ValueKind::Phone:
        // Exactly eleven digits, because the encoder puts a zero byte in place of any missing
        // pair.
        writable = text.size() == PhoneDigits && AllDecimalDigits(text);
        break;
    case ValueKind::SerialSetting: {
        // Both parts must map to a code, because the encoder leaves out the byte for a part it
        // cannot match.
        const SerialSettingParts parts = SplitSerialSetting(text);
        writable = BaudCode(parts.baud).has_value() && FrameFormatCode(parts.format).has_value();
        break;
    }
    // writable stays false, so ValueProblem reports these kinds through its default case.
    case ValueKind::Tenths:
    case ValueKind::Version:
        break; // the module only reports them
    }
    return writable;
}

std::optional<QString> ValueProblem(const ParamSpec& param, QStringView text, const QString& name,
                                    std::optional<ValueRange> range) {
    if (IsWritableText(param, text, range))
        return std::nullopt;
    switch (param.kind) {
    case ValueKind::Byte:
    case ValueKind::Word: {
        // The message shows the same limits the check used; for example, "300" in a byte field
        // reads as out of 0 to 255.
        const ValueRange limits = range ? *range : EncodingRange(param).value_or(ValueRange{});
        return ValueCheckTexts::OutOfRange(name, limits.minimum, limits.maximum);
    }
    case ValueKind::DottedAddress:
        return ValueCheckTexts::NotAnAddress(name);
    case ValueKind::Phone:
        return ValueCheckTexts::NotAPhoneNumber(name);
    case ValueKind::Code:
    case ValueKind::SerialSetting:
        // Both an unknown code and an unknown serial setting are reported as nothing chosen.
        return ValueCheckTexts::NothingChosen(name);
    case ValueKind::HexBytes:
        // Only an odd count below eight that is otherwise all hex gets the even-count message:
        // "ABC" does, while "ABCDEFABC", "XY" and an empty text fall through to the not-hex
        // message.
        if (text.size() % 2 == 1 && text.size() < MaxHexDigits && AllHexDigits(text))
            return ValueCheckTexts::OddHexDigits(name);
        return ValueCheckTexts::NotHexDigits(name);
    case ValueKind::Text:
        // Length is checked first, so a long text that is also non-ASCII reports only its length.
        if (text.size() > MaxTextChars)
            return ValueCheckTexts::TextTooLong(name, MaxTextChars);
        return ValueCheckTexts::TextNotSingleByte(name);
    default:
        return ValueCheckTexts::NotWritable(name);
    }
}

} // namespace mv47
