#include "console/HexText.h"

namespace mv47::GB2312 {

namespace {

// Value of one ASCII hexadecimal digit, or -1.
int HexDigitValue(QChar c) {
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9') {
        return code - u'0';
    }
    if (code >= u'A' && code <= u'F') {
        return code - u'A' + 10;
    }
    if (code >= u'a' && code <= u'f') {
        return code - u'a' + 10;
    }
    return -1;
}

bool IsHexSeparator(QChar c) {
    return c == u' ' || c == u':';
}

// Byte hex of a group of one or two digits; false when a digit is not hexadecimal.
bool AppendGroup(QStringView group, QString& out) {
    int value = 0;
    for (const QChar c : group) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + digit;
    }
    out += ByteHex(static_cast<quint8>(value));
    return true;
}

} // namespace

QString ByteHex(quint8 value) {
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const QChar pair[] = {QChar(Digits[value >> 4]), QChar(Digits[value & 0x0F])};
    return QString(pair, 2);
}

bool ByteHexValue(QStringView pair, quint8& value) {
    if (pair.size() != 2) {
        return false;
    }
    const int high = HexDigitValue(pair[0]);
    const int low = HexDigitValue(pair[1]);
    if (high < 0 || low < 0) {
        return false;
    }
    value = static_cast<quint8>(high * 16 + low);
    return true;
}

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

bool BytesToHex(QByteArrayView bytes, qsizetype count, QString& hex) {
    if (count < 0 || count > bytes.size()) {
        return false;
    }
    QString out;
    out.reserve(2 * count);
    for (qsizetype i = 0; i < count; ++i) {
        out += ByteHex(static_cast<quint8>(bytes[i]));
    }
    hex = out;
    return true;
}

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
