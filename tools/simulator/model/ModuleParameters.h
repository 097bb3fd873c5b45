#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace mv47::sim {

// How the module keeps a parameter's value bytes (the bytes after the command byte).
enum class ValueKind {
    Flag,          // 1 byte, 0 = off
    Byte,          // 1 byte
    Word,          // 2 bytes, big-endian
    Code,          // 1 byte, an entry of a code table
    Dotted,        // 4 bytes of an IPv4 address
    Text,          // 1 length byte n, then n single-byte characters
    HexBytes,      // 4 bytes; a write may carry fewer (the rest become 0)
    Phone,         // 6 bytes: first digit, then ten digits packed two per byte
    Tenths,        // 1 byte, tenths of a second
    Version,       // 6 characters
    SerialSetting, // 2 bytes: frame format code, baud rate code
};

// A parameter is addressed by its group word and item byte, as bytes 8-10 of a frame carry them.
using ParamKey = quint32;
constexpr ParamKey MakeParamKey(quint16 group, quint8 item) {
    return (ParamKey(group) << 8) | item;
}
// "000E00" -> key; nullopt unless exactly six hex digits.
std::optional<ParamKey> ParamKeyFromText(QStringView id);

struct ParameterSpec {
    ParamKey key = 0;
    ValueKind kind = ValueKind::Byte;
    bool writable = true;
    QByteArray factoryValue;
};

// Every parameter the module holds, with its factory setting.
const QList<ParameterSpec>& ParameterTable();
const ParameterSpec* FindParameter(ParamKey key);

// The value a write of `kind` sets, taken from the bytes after the command byte; nullopt when
// the bytes do not make a value of that kind (too few, or codes outside the module's tables).
// Bytes beyond the value are ignored.
std::optional<QByteArray> TakeWrittenValue(ValueKind kind, QByteArrayView valueBytes);

// Keys of the module-wide commands and of the identity change dialogue.
namespace keys {
inline constexpr ParamKey Version = MakeParamKey(0x0000, 0x00);
inline constexpr ParamKey VersionCaption = MakeParamKey(0x0000, 0x04);
inline constexpr ParamKey FactoryReset = MakeParamKey(0x0000, 0x20);
inline constexpr ParamKey IdentityAddress = MakeParamKey(0x000D, 0x01);
inline constexpr ParamKey IdentityStatus = MakeParamKey(0x000D, 0x04);
inline constexpr ParamKey ForcedIdentity = MakeParamKey(0x000D, 0x05);
inline constexpr ParamKey IdentityRequest = MakeParamKey(0x000D, 0x06);
inline constexpr ParamKey SerialSetting = MakeParamKey(0x000E, 0x00);
inline constexpr ParamKey PassiveMode = MakeParamKey(0x000E, 0x01);
inline constexpr ParamKey PassiveAddress = MakeParamKey(0x000E, 0x02);
inline constexpr ParamKey ApplicationMode = MakeParamKey(0x000F, 0x02);
} // namespace keys

} // namespace mv47::sim
