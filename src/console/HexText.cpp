/*
 * Parses and prints the hex notations described in the header, on top of ParseHexByte, HexByteText
 * and ContiguousHexText. Each function builds its result in a local and assigns the output only
 * after the whole input has passed, which keeps outputs unchanged on failure.
 */
#include "console/HexText.h"

#include "protocol/NumberText.h"

#include <optional>

namespace mv47::GB2312 {

namespace {

// Only a blank or a colon separates groups; any other non-hex character fails when its group is
// parsed.
bool IsHexSeparator(QChar c) {
    return c == u' ' || c == u':';
}

// Byte hex of a group of one or two digits; false when a digit is not hexadecimal.
bool AppendGroup(QStringView group, QString& out) {
    const std::optional<quint8> value = ParseHexByte(group);
    if (!value) {
        return false;
    }
    out += HexByteText(*value);
    return true;
}

} // namespace

QString ByteHex(quint8 value) {
    return HexByteText(value);
}

bool ByteHexValue(QStringView pair, quint8& value) {
    // The size check comes first because ParseHexByte also accepts a single digit, as AppendGroup
    // relies on.
    const std::optional<quint8> parsed = pair.size() == 2 ? ParseHexByte(pair) : std::nullopt;
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

// groupStart holds a first digit until its partner arrives. A separator flushes a waiting digit as
// a byte of its own, and the last character is flushed at once. For example, "1 2" gives "0102"
// and "A:BC" gives "0ABC". Repeated separators add nothing, and empty input gives empty hex with
// success.
bool NormalizeHexInput(QStringView text, QString& hex) {
    QString out;
    qsizetype groupStart = -1; // index of a digit waiting for its partner, or -1
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsHexSeparator(text[i])) {
            if (groupStart >= 0 && !AppendGroup(text.mid(groupStart, 1), out)) {
                return false;
            }
            groupStart = -1;
        } else if (groupStart >= 0) {
            if (!AppendGroup(text.mid(groupStart, 2), out)) {
                return false;
            }
            groupStart = -1;
        } else if (i == text.size() - 1) {
            if (!AppendGroup(text.mid(i, 1), out)) {
                return false;
            }
        } else {
            groupStart = i;
        }
    }
    hex = out;
    return true;
}

// The capacity is checked before any digit is parsed: "0A0B" with capacity 1 fails at once.
bool HexToBytes(QStringView hex, QByteArray& bytes, qsizetype capacity) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    const qsizetype count = hex.size() / 2;
    if (count > capacity) {
        return false;
    }
    QByteArray out(count, '\0');
    for (qsizetype i = 0; i < count; ++i) {
        quint8 value = 0;
        if (!ByteHexValue(hex.mid(2 * i, 2), value)) {
            return false;
        }
        out[i] = static_cast<char>(value);
    }
    bytes = out;
    return true;
}

// A count of 0 succeeds with empty hex.
bool BytesToHex(QByteArrayView bytes, qsizetype count, QString& hex) {
    if (count < 0 || count > bytes.size()) {
        return false;
    }
    hex = ContiguousHexText(bytes.first(count));
    return true;
}

// Only the first pair keeps its case; later pairs are reprinted through ByteHex, so "abcd" gives
// "ab CD".
bool SpaceHexPairs(QStringView hex, QString& spaced) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    QString out;
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        const QStringView pair = hex.mid(i, 2);
        quint8 value = 0;
        if (!ByteHexValue(pair, value)) {
            return false;
        }
        if (i == 0) {
            out += pair;
        } else {
            out += u' ';
            out += ByteHex(value);
        }
    }
    spaced = out;
    return true;
}

} // namespace mv47::GB2312
