#pragma once

namespace mv47 {

// Slot numbers of the parameter store. The parameter file stores slot k under key "k", so these
// numbers are part of the file format.
namespace Slot {
inline constexpr int ModuleVersion = 1;     // 000000
inline constexpr int SmsFlag50 = 3;         // 000450, read at start, shown by no page
inline constexpr int SmsSecurity = 4;       // 000451
inline constexpr int SmsIdStart = 5;        // 000452
inline constexpr int SmsIdLength = 6;       // 000453
inline constexpr int SmsIdContent = 7;      // 000454
inline constexpr int NetworkMode = 10;      // 000801
inline constexpr int MainServerIp = 11;     // 000802
inline constexpr int MainServerPort = 12;   // 000803
inline constexpr int MainDomain = 13;       // 000804
inline constexpr int ChannelMode = 14;      // 000805
inline constexpr int BackupServerIp = 15;   // 000806
inline constexpr int BackupServerPort = 16; // 000807
inline constexpr int BackupDomain = 17;     // 000808
inline constexpr int GprsFlag0A = 19;       // 00080A, read at start, shown by no page
inline constexpr int RegisterFailures = 20; // 00080B
inline constexpr int IntervalTime = 21;     // 00080C
inline constexpr int FailureCount = 22;     // 00080D
inline constexpr int HeartbeatTime = 23;    // 00080E
inline constexpr int PowerSaving = 25;      // group 08 item 10, decoded only
inline constexpr int ReceiveDelay = 26;     // group 08 item 11, decoded only
inline constexpr int WakeUpDelay = 27;      // group 08 item 12, decoded only
inline constexpr int ServerType = 28;       // 000813
inline constexpr int IdentityAddress = 29;  // 000D01
inline constexpr int InternalCode = 30;     // 000D02
inline constexpr int GroupNumber = 31;      // 000D03
inline constexpr int SerialSetting = 35;    // 000E00
inline constexpr int PassiveMode = 36;      // 000E01
inline constexpr int PassiveAddress = 37;   // 000E02
inline constexpr int ApplicationMode = 38;  // 000F02
inline constexpr int TargetAddress = 39;    // 000F03
inline constexpr int StartPosition = 40;    // 000F04
inline constexpr int AddressLength = 41;    // 000F05
inline constexpr int GroupMaximum = 42;     // 000F06
inline constexpr int AddressType = 43;      // 000F07
inline constexpr int DefaultPhone = 44;     // 000F08
inline constexpr int BalanceEnquiry = 45;   // 000F09
inline constexpr int RemoteSmsChange = 46;  // 000F0A
inline constexpr int RemoteGprsChange = 47; // 000F0B
inline constexpr int LoopbackTest = 48;     // 000F0C
} // namespace Slot

} // namespace mv47
