#pragma once

#include <QtGlobal>

// The fixed bytes of user data frames in the module's data mode.
namespace mv47::DataFrameBytes {

// Passive mode: the user device talks to the module by its passive address.
inline constexpr quint8 PassiveStart = 0x24;      // '$'
inline constexpr quint8 PassiveWrite = 0x57;      // 'W': data for the module follows
inline constexpr quint8 PassiveRead = 0x52;       // 'R': a poll for waiting data
inline constexpr int PassiveAnswerHeaderSize = 5; // '$', passive address, data length

// First byte of a mode header (the format marker); the second is HeaderFollow.
inline constexpr quint8 GprsLargePacketMarker = 0xD7; // also "GPRS格式" of the coexisting format
inline constexpr quint8 GprsFormatMarker = 0xD8;
inline constexpr quint8 Sms8BitMarker = 0xD8;
inline constexpr quint8 Sms7BitMarker = 0xD9;
inline constexpr quint8 HeaderFollow = 0x01;

inline constexpr int PhoneSize = 6; // packed decimal digits

} // namespace mv47::DataFrameBytes
