#include "protocol/NumberText.h"
#include "protocol/ParamTable.h"
#include "protocol/SerialSettingText.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

// Appends value bytes to the frame buffer. Bytes that would pass the buffer are counted but not
// stored, so the final position tells the sender the frame does not fit.
class ValueWriter {
public:
    ValueWriter(FrameBuffer& buffer, int position) : buffer_(buffer), position_(position) {}

    void Put(quint8 byte) {
        if (position_ >= 0 && position_ < FrameBufferSize)
            buffer_[size_t(position_)] = byte;
        ++position_;
    }
    int Position() const { return position_; }

private:
    FrameBuffer& buffer_;
    int position_;
};

// A code from its display text, or from its decimal text; anything else is 0.
quint8 CodeOfValueText(const CodeTable& codes, const QString& text) {
    if (const std::optional<quint8> code = codes.CodeOf(text))
        return *code;
    return quint8(ParseDecimal(text, 0xFF).value_or(0));
}

void PutWord(ValueWriter& out, const QString& text) {
    // A word that does not convert is sent as 00 00, so the frame keeps its length.
    const quint32 word = ParseDecimal(text, 0xFFFF).value_or(0);
    out.Put(quint8(word >> 8));
    out.Put(quint8(word & 0xFF));
}

void PutDottedAddress(ValueWriter& out, const QString& text) {
    // An address that does not parse sends no value bytes at all.
    if (const auto address = ParseDottedIp(text)) {
        for (const quint8 byte : *address)
            out.Put(byte);
    }
}

void PutText(ValueWriter& out, const QString& text) {
    // One byte per character: its single-byte code, or 0 when it has none.
    const QList<uint> characters = text.toUcs4();
    out.Put(quint8(characters.size()));
    for (const uint character : characters)
        out.Put(character <= 0xFF ? quint8(character) : quint8(0));
}

void PutHexBytes(ValueWriter& out, const QString& text) {
    // One byte per pair of digits; a last single digit is dropped, a pair that is not hex is 0.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        out.Put(ParseHexByte(QStringView(text).mid(i, 2)).value_or(0));
}

void PutPhone(ValueWriter& out, const QString& text) {
    // The first digit alone, then characters 2-3, 4-5, 6-7, 8-9 and 10-11 as two hex digits each
    // (decimal digits so land as packed BCD); a missing pair is 0, a lone last digit its value.
    const QStringView digits(text);
    out.Put(quint8(ParseDecimal(digits.left(1), 9).value_or(0)));
    for (qsizetype start = 1; start < 11; start += 2) {
        const QStringView pair = start < digits.size() ? digits.mid(start, 2) : QStringView();
        out.Put(ParseHexByte(pair).value_or(0));
    }
}

void PutSerialSetting(ValueWriter& out, const QString& text) {
    // "009600N,8,1" (store text) or "009600,N,8,1" (value text): format code, then baud code; a
    // part that matches no code adds no byte.
    const SerialSettingParts parts = SplitSerialSetting(text);
    if (const auto formatCode = FrameFormatCodes().CodeOf(parts.format))
        out.Put(*formatCode);
    if (const auto baudCode = BaudCode(parts.baud))
        out.Put(quint8(*baudCode));
}

} // namespace

std::optional<std::array<quint8, 4>> ParseDottedIp(const QString& text) {
    std::array<quint8, 4> address{};
    QStringView rest(text);
    for (int part = 0; part < 4; ++part) {
        // The first three dots split; whatever follows the third is the last part.
        const qsizetype dot = part < 3 ? rest.indexOf(u'.') : rest.size();
        if (dot < 0)
            return std::nullopt;
        const std::optional<quint32> number = ParseDecimal(rest.left(dot), 0xFF);
        if (!number)
            return std::nullopt;
        address[size_t(part)] = quint8(*number);
        rest = rest.mid(std::min(dot + 1, rest.size()));
    }
    return address;
}

int EncodeValue(const QString& paramId, const QString& valueText, FrameBuffer& buffer,
                int position) {
    const ParamSpec* param = FindParamById(paramId);
    if (!param)
        return position; // an identifier without an encoder carries no value bytes
    ValueWriter out(buffer, position);
    switch (param->kind) {
    case ValueKind::Code:
        out.Put(CodeOfValueText(param->codes(), valueText));
        break;
    case ValueKind::Byte:
        out.Put(quint8(ParseDecimal(valueText, 0xFF).value_or(0)));
        break;
    case ValueKind::Word:
        PutWord(out, valueText);
        break;
    case ValueKind::DottedAddress:
        PutDottedAddress(out, valueText);
        break;
    case ValueKind::Text:
        PutText(out, valueText);
        break;
    case ValueKind::HexBytes:
        PutHexBytes(out, valueText);
        break;
    case ValueKind::Phone:
        PutPhone(out, valueText);
        break;
    case ValueKind::SerialSetting:
        PutSerialSetting(out, valueText);
        break;
    case ValueKind::Tenths:
    case ValueKind::Version:
        break; // read only
    }
    return out.Position();
}

} // namespace mv47
