#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// Big-endian numbers in user data frames: high byte first.
namespace mv47::BigEndian {

inline void AppendNumber(QByteArray& bytes, quint32 value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}

inline void AppendWord(QByteArray& bytes, quint16 value) {
    AppendNumber(bytes, value, 2);
}

inline void AppendLong(QByteArray& bytes, quint32 value) {
    AppendNumber(bytes, value, 4);
}

// The number in bytes position..position+size-1; nullopt when any of them lies past the end.
inline std::optional<quint32> ReadNumber(QByteArrayView bytes, qsizetype position, int size) {
    if (position < 0 || position + size > bytes.size())
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes[position + i]);
    return value;
}

inline std::optional<quint32> ReadWord(QByteArrayView bytes, qsizetype position) {
    return ReadNumber(bytes, position, 2);
}

} // namespace mv47::BigEndian
