/*
 * Holds the module's parameter table and converts identifier texts into keys and written bytes
 * into stored values. BuildTable lists every parameter with its kind, write permission and factory
 * bytes; ParameterTable builds the table once and FindParameter scans it. TakeWrittenValue uses
 * each kind's fixed size, or the length byte of a text, to decide which bytes a write stores.
 * Command writes and direct sets both go through it.
 */
#include "model/ModuleParameters.h"

#include "model/LineSetting.h"

namespace mv47::sim {

namespace {

// The char conversion cuts each int to its low byte.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// High byte first, matching the word layout the protocol uses.
QByteArray Word(quint16 value) {
    return Bytes({value >> 8, value & 0xFF});
}

// Length-prefixed: "abc" becomes {3, 'a', 'b', 'c'}.
QByteArray TextValue(const char* text) {
    const QByteArray characters(text);
    return QByteArray(1, char(characters.size())) + characters;
}

// Text has no fixed size and gives 0; TakeWrittenValue handles it before asking for a size.
int FixedSize(ValueKind kind) {
    switch (kind) {
    case ValueKind::Flag:
    case ValueKind::Byte:
    case ValueKind::Code:
    case ValueKind::Tenths:
        return 1;
    case ValueKind::Word:
    case ValueKind::SerialSetting:
        return 2;
    case ValueKind::Dotted:
    case ValueKind::HexBytes:
        return 4;
    case ValueKind::Phone:
    case ValueKind::Version:
        return 6;
    case ValueKind::Text:
        break;
    }
    return 0;
}

QList<ParameterSpec> BuildTable() {
    using K = ValueKind;
    // Entries are writable unless the last argument says otherwise; group and item form the same
    // key that bytes 8-10 of a frame give.
    const auto p = [](quint16 group, quint8 item, K kind, QByteArray value, bool writable = true) {
        return ParameterSpec{MakeParamKey(group, item), kind, writable, std::move(value)};
    };
    return {
        p(0x00, 0x00, K::Version, QByteArray("MV4701"), false),
        p(0x04, 0x50, K::Flag, Bytes({0}), false),
        p(0x04, 0x51, K::Flag, Bytes({0})),
        p(0x04, 0x52, K::Byte, Bytes({1})),
        p(0x04, 0x53, K::Byte, Bytes({4})),
        p(0x04, 0x54, K::HexBytes, Bytes({0, 0, 0, 0})),
        p(0x08, 0x01, K::Code, Bytes({0})), // TCP
        p(0x08, 0x02, K::Dotted, Bytes({0, 0, 0, 0})),
        p(0x08, 0x03, K::Word, Word(10000)),
        p(0x08, 0x04, K::Text, TextValue("mv47-public1.example.com")),
        p(0x08, 0x05, K::Code, Bytes({0})), // single channel
        p(0x08, 0x06, K::Dotted, Bytes({0, 0, 0, 0})),
        p(0x08, 0x07, K::Word, Word(2573)),
        p(0x08, 0x08, K::Text, TextValue("mv47-public2.example.com")),
        p(0x08, 0x0A, K::Flag, Bytes({1}), false),
        p(0x08, 0x0B, K::Byte, Bytes({3})),
        p(0x08, 0x0C, K::Byte, Bytes({30})),
        p(0x08, 0x0D, K::Byte, Bytes({3})),
        p(0x08, 0x0E, K::Byte, Bytes({60})),
        p(0x08, 0x10, K::Flag, Bytes({0}), false),    // power saving
        p(0x08, 0x11, K::Tenths, Bytes({25}), false), // receive delay 2.5 s
        p(0x08, 0x12, K::Tenths, Bytes({20}), false), // wake-up delay 2 s
        p(0x08, 0x13, K::Code, Bytes({0})),           // own server
        p(0x0D, 0x01, K::Word, Word(4660)),
        p(0x0D, 0x02, K::Word, Word(1), false),
        p(0x0D, 0x03, K::HexBytes, Bytes({0, 0, 0, 1})),
        p(0x0E, 0x00, K::SerialSetting, Bytes({0, 6})), // N,8,1 at 9600
        p(0x0E, 0x01, K::Flag, Bytes({0})),             // active
        p(0x0E, 0x02, K::Word, Word(1)),
        p(0x0F, 0x02, K::Code, Bytes({0})), // GPRS transparent
        p(0x0F, 0x03, K::Word, Word(0)),
        p(0x0F, 0x04, K::Byte, Bytes({1})),
        p(0x0F, 0x05, K::Byte, Bytes({1})),
        p(0x0F, 0x06, K::Byte, Bytes({1})),
        p(0x0F, 0x07, K::Code, Bytes({0})), // ASC
        p(0x0F, 0x08, K::Phone, Bytes({0x01, 0x39, 0x12, 0x34, 0x56, 0x78})),
        p(0x0F, 0x09, K::Flag, Bytes({0})),
        p(0x0F, 0x0A, K::Flag, Bytes({0})),
        p(0x0F, 0x0B, K::Flag, Bytes({0})),
        p(0x0F, 0x0C, K::Flag, Bytes({0})),
    };
}

// Only upper-case letters count as hex digits here, so "000e00" is no identifier.
std::optional<int> HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<ParamKey> ParamKeyFromText(QStringView id) {
    if (id.size() != 6)
        return std::nullopt;
    ParamKey key = 0;
    for (const QChar c : id) {
        const auto digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        // Each digit shifts the key by four bits: "000E00" gives 0x000E00, the same as
        // MakeParamKey(0x000E, 0x00).
        key = (key << 4) | ParamKey(*digit);
    }
    return key;
}

const QList<ParameterSpec>& ParameterTable() {
    // Built on first use and kept for the life of the program, so the pointers FindParameter
    // returns stay valid.
    static const QList<ParameterSpec> table = BuildTable();
    return table;
}

const ParameterSpec* FindParameter(ParamKey key) {
    // A linear scan in table order; an absent key gives nullptr.
    for (const ParameterSpec& spec : ParameterTable()) {
        if (spec.key == key)
            return &spec;
    }
    return nullptr;
}

std::optional<QByteArray> TakeWrittenValue(ValueKind kind, QByteArrayView valueBytes) {
    if (kind == ValueKind::Text) {
        if (valueBytes.isEmpty())
            return std::nullopt;
        // The first byte gives the character count n, and the stored value keeps that byte plus n
        // characters: {3,'a','b','c','x'} stores {3,'a','b','c'}, and {5,'a'} is refused.
        const int length = quint8(valueBytes[0]);
        if (valueBytes.size() < 1 + length)
            return std::nullopt;
        return valueBytes.first(1 + length).toByteArray();
    }
    const int size = FixedSize(kind);
    if (kind == ValueKind::HexBytes) {
        // The SMS page sends as many bytes as its text has digit pairs, none to four.
        QByteArray value = valueBytes.first(qMin<qsizetype>(size, valueBytes.size())).toByteArray();
        return value.leftJustified(size, '\0');
    }
    // Other kinds need at least their fixed size, so a one-byte write to a Word is refused.
    if (valueBytes.size() < size)
        return std::nullopt;
    QByteArray value = valueBytes.first(size).toByteArray();
    // Serial setting codes must name a line LineFromCodes knows, so codes outside its tables leave
    // the stored setting as it was.
    if (kind == ValueKind::SerialSetting && !LineFromCodes(quint8(value[0]), quint8(value[1])))
        return std::nullopt;
    return value;
}

} // namespace mv47::sim
