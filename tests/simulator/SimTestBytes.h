#pragma once

#include "model/ModuleModel.h"

#include <QByteArray>

namespace mv47::sim::test {

// Bytes from hex digits; blanks between pairs are allowed.
inline QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(QByteArray(digits));
}

// A frame written out by hand: marker, fixed word 00 04, the identifier's three bytes, the
// command or answer code, then the value bytes.
inline QByteArray Frame(const char* id, quint8 code, const QByteArray& value = {}) {
    return Hex("4F 3F 2F 1F 5F 6F 00 04") + Hex(id) + QByteArray(1, char(code)) + value;
}
inline QByteArray ReadOf(const char* id) {
    return Frame(id, 2);
}
inline QByteArray WriteOf(const char* id, const char* valueHex) {
    return Frame(id, 1, Hex(valueHex));
}

// Everything a reply sends, its chunks joined.
inline QByteArray Joined(const Reply& reply) {
    QByteArray bytes;
    for (const ReplyChunk& chunk : reply)
        bytes += chunk.bytes;
    return bytes;
}

inline QByteArray Exchange(ModuleModel& module, const QByteArray& frame) {
    return Joined(module.Receive(frame));
}

} // namespace mv47::sim::test
