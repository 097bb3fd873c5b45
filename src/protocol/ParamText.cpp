/*
 * Converts between the values the parameter model holds and the display texts used by windows,
 * checks and the parameter file. DisplayText chooses a rendering from the value's variant
 * alternative and from the slot's value kind in the parameter table. ValueOfText parses a text by
 * that same kind, keeps the result only when DisplayText turns it back into the identical text,
 * and otherwise stores the text verbatim. The remaining functions apply these two to a model or to
 * whole tables, slot by slot.
 */
#include "protocol/ParamText.h"

#include "core/StoreSlots.h"
#include "protocol/NumberText.h"
#include "protocol/ParamTable.h"
#include "protocol/SerialSettingText.h"
#include "protocol/ServerType.h"
#include "protocol/ValueCheck.h"
#include "protocol/ValueCodec.h"

#include <QStringList>

namespace mv47 {

namespace {

QString DottedText(const QByteArray& bytes) {
    QStringList parts;
    for (const char byte : bytes)
        parts << QString::number(quint8(byte));
    return parts.join(u'.');
}

// The leading digit sits in a byte of its own and is printed in decimal; the remaining bytes go
// through ContiguousHexText. An empty array returns early instead of reading byte 0.
QString PhoneText(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    return QString::number(quint8(bytes[0])) + ContiguousHexText(QByteArrayView(bytes).sliced(1));
}

// The bytes come as format then baud, but the text puts the baud first, the same layout the store
// keeps. A code that its table does not know contributes nothing to the text, and any size other
// than two gives empty text.
QString SerialSettingText(const QByteArray& codes) {
    if (codes.size() != 2)
        return {};
    return BaudRateCodes().TextOf(quint8(codes[1])).value_or(QString()) +
           FrameFormatCodes().TextOf(quint8(codes[0])).value_or(QString());
}

// The server type is tried first because public server 1 is held as 0x100, which no code-table
// byte can carry. Every other value goes to the parameter's own table, and a value above 0xFF has
// no text.
QString CodeText(int slot, const ParamSpec& param, quint32 code) {
    if (slot == Slot::ServerType) {
        if (const std::optional<ServerType> type = ServerTypeOfValue(code))
            return ServerTypeText(*type);
    }
    return code <= 0xFF ? param.codes().AnswerText(quint8(code)) : QString();
}

// Only Code and Tenths need the row. Byte and Word numbers print as plain decimal.
QString NumberText(int slot, const ParamSpec& param, quint32 number) {
    switch (param.kind) {
    case ValueKind::Code:
        return CodeText(slot, param, number);
    case ValueKind::Tenths:
        return number <= 0xFF ? TenthsText(quint8(number)) : QString();
    default:
        return QString::number(number);
    }
}

QString BytesText(const ParamSpec& param, const QByteArray& bytes) {
    switch (param.kind) {
    case ValueKind::DottedAddress:
        return DottedText(bytes);
    case ValueKind::Phone:
        return PhoneText(bytes);
    case ValueKind::SerialSetting:
        return SerialSettingText(bytes);
    default:
        return ContiguousHexText(bytes);
    }
}

// Accepts "w.t" only: the point is required and at most one digit may follow it. "2.5" gives 25,
// while "2." and ".5" give 20 and 5. A part that fails to parse becomes 256, which pushes the
// total past 0xFF. For example, "30.0" yields 2560 and is rejected, and "25.6" yields 256 and is
// rejected too.
std::optional<quint32> TenthsOfText(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.size() - point > 2)
        return std::nullopt;
    const QStringView whole = QStringView(text).left(point);
    const QStringView tenth = QStringView(text).mid(point + 1);
    const quint32 wholePart = whole.isEmpty() ? 0 : ParseDecimal(whole, 25).value_or(256);
    const quint32 tenthPart = tenth.isEmpty() ? 0 : ParseDecimal(tenth, 9).value_or(256);
    const quint32 tenths = wholePart * 10 + tenthPart;
    return tenths <= 0xFF ? std::optional<quint32>(tenths) : std::nullopt;
}

// Needs an even length, and each pair must parse as a hex byte, so "0A1B" gives two bytes while
// "0A1" gives nothing. An empty text gives an empty array, not nullopt.
std::optional<QByteArray> HexBytesOfText(QStringView text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const std::optional<quint8> byte = ParseHexByte(text.mid(i, 2));
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

// Needs exactly PhoneDigits characters. The first must be one decimal digit; the rest are read as
// hex pairs, so their count must be even.
std::optional<QByteArray> PhoneOfText(const QString& text) {
    if (text.size() != PhoneDigits)
        return std::nullopt;
    const std::optional<quint32> first = ParseDecimal(QStringView(text).left(1), 9);
    const std::optional<QByteArray> rest = HexBytesOfText(QStringView(text).mid(1));
    if (!first || !rest)
        return std::nullopt;
    return QByteArray(1, char(*first)) + *rest;
}

// Splits the text the way the store does, then maps the format through the frame-format table and
// the baud through BaudCode. The bytes come out format first, the order SerialSettingText reads
// them back in.
std::optional<QByteArray> SerialSettingOfText(const QString& text) {
    const SerialSettingParts parts = SplitSerialSetting(text);
    const std::optional<quint8> format = FrameFormatCodes().CodeOf(parts.format);
    const std::optional<int> baud = BaudCode(parts.baud);
    if (!format || !baud)
        return std::nullopt;
    QByteArray codes;
    codes.append(char(*format)).append(char(*baud));
    return codes;
}

// Uses the same server-type precedence as CodeText, so the public server 1 text yields 0x100 and
// never reaches the code table.
std::optional<quint32> CodeOfText(int slot, const ParamSpec& param, const QString& text) {
    if (slot == Slot::ServerType) {
        if (const std::optional<ServerType> type = ServerTypeOfText(text))
            return ServerTypeValue(*type);
    }
    if (const std::optional<quint8> code = param.codes().CodeOf(text))
        return *code;
    return std::nullopt;
}

// Turns a failed parse into the empty ParamValue, which ValueOfText treats as having no candidate.
template <typename T> ParamValue AsValue(const std::optional<T>& value) {
    return value ? ParamValue(*value) : ParamValue();
}

// The value a text names when read in the slot's kind; no value when it names none.
ParamValue CandidateOf(int slot, const ParamSpec& param, const QString& text) {
    switch (param.kind) {
    case ValueKind::Code:
        return AsValue(CodeOfText(slot, param, text));
    case ValueKind::Byte:
        return AsValue(ParseDecimal(text, 0xFF));
    case ValueKind::Word:
        return AsValue(ParseDecimal(text, 0xFFFF));
    case ValueKind::Tenths:
        return AsValue(TenthsOfText(text));
    case ValueKind::DottedAddress:
        // The four address bytes are kept as a QByteArray, the form BytesText prints back with
        // dots.
        if (const auto address = ParseDottedIp(text))
            return QByteArray(reinterpret_cast<const char*>(address->data()), 4);
        return {};
    case ValueKind::HexBytes:
        return AsValue(HexBytesOfText(text));
    case ValueKind::Phone:
        return AsValue(PhoneOfText(text));
    case ValueKind::SerialSetting:
        return AsValue(SerialSettingOfText(text));
    // Text and version kinds need no parsing: the text itself is the value.
    case ValueKind::Text:
    case ValueKind::Version:
        return text;
    }
    return {};
}

} // namespace

// Verbatim and string values show exactly as held. Numbers and bytes need the slot's row, and a
// slot no row fills falls back to decimal or hex.
QString DisplayText(int slot, const ParamValue& value) {
    if (const auto* verbatim = std::get_if<VerbatimText>(&value))
        return verbatim->text;
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    const ParamSpec* param = FindParamBySlot(slot);
    if (const auto* number = std::get_if<quint32>(&value))
        return param ? NumberText(slot, *param, *number) : QString::number(*number);
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return param ? BytesText(*param, *bytes) : ContiguousHexText(*bytes);
    return {};
}

// A candidate survives only if it prints back to the same text. In a Word slot, "0100" parses to
// 100 but shows as "100", so the original text is kept verbatim. A slot with no row always keeps
// its text verbatim.
ParamValue ValueOfText(int slot, const QString& text) {
    if (text.isEmpty())
        return {};
    if (const ParamSpec* param = FindParamBySlot(slot)) {
        ParamValue candidate = CandidateOf(slot, *param, text);
        if (!IsEmpty(candidate) && DisplayText(slot, candidate) == text)
            return candidate;
    }
    return VerbatimText{text};
}

QString ParamText(const ParameterModel& model, int slot) {
    return DisplayText(slot, model.Value(slot));
}

void ReadParamText(ParameterModel& model, int slot, const QString& text) {
    model.TakeRead(slot, ValueOfText(slot, text));
}

// Covers all ParamSlotCount slots, including slots no table row fills.
TextTable ParamTexts(const ParamValues& values) {
    TextTable texts;
    for (int slot = 0; slot < ParamSlotCount; ++slot)
        texts[size_t(slot)] = DisplayText(slot, values[size_t(slot)]);
    return texts;
}

TextTable ParamTexts(const ParameterModel& model) {
    return ParamTexts(model.Values());
}

// Works slot by slot as the reverse of ParamTexts; an empty text becomes an empty value.
ParamValues ValuesOfTexts(const TextTable& texts) {
    ParamValues values;
    for (int slot = 0; slot < ParamSlotCount; ++slot)
        values[size_t(slot)] = ValueOfText(slot, texts[size_t(slot)]);
    return values;
}

} // namespace mv47
