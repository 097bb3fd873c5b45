#pragma once

#include <QtGlobal>

namespace mv47 {

// The job the serial link is serving. Odd codes ask for values (answers are decoded into the
// store); even codes write (answers are only counted). The value stays after a job ends.
namespace TaskCode {
inline constexpr qint16 NoLink = -1;
inline constexpr qint16 AutoDetect = 0;
inline constexpr qint16 Connected = 1; // start-up read, and idle afterwards
inline constexpr qint16 WizardWrite = 2;
inline constexpr qint16 AddressModeQuery = 3; // Form8
inline constexpr qint16 AddressModeWrite = 4;
inline constexpr qint16 BasicAppQuery = 5; // Form9
inline constexpr qint16 BasicAppWrite = 6;
inline constexpr qint16 SerialChannelQuery = 7; // Form10
inline constexpr qint16 SerialChannelWrite = 8;
inline constexpr qint16 GprsChannelQuery = 9; // Form11
inline constexpr qint16 GprsChannelWrite = 10;
inline constexpr qint16 SmsChannelQuery = 11; // Form12
inline constexpr qint16 SmsChannelWrite = 12;
inline constexpr qint16 SetAllWrite = 20;
inline constexpr qint16 WriteReadBack = 21; // a fast write's values read back to be checked
inline constexpr qint16 IdentityChange = 51;
inline constexpr qint16 ConsoleReceive = 100;

inline constexpr bool AsksForValues(qint16 task) {
    return (task & 1) != 0;
}
} // namespace TaskCode

} // namespace mv47
