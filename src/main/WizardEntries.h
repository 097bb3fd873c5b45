#pragma once

#include "pages/ApplicationModeFields.h"
#include "pages/SettingsPage.h"
#include "protocol/CommandFrame.h"
#include "protocol/ServerType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mv47 {

// What the setup wizard's two entry windows hold, how their entries are checked and which write
// items they give. Kept apart from the windows so the rules read (and test) as plain tables.

// The ten modes in the wizard's list order (the order of the codes 0, 9, 1, 8, 2, ...). Which
// fields of Form6 a mode shows is FieldsOfMode (pages/ApplicationModeFields.h).
QStringList WizardModeNames();

// The longest main domain whose write still fits in one command frame (length byte + characters).
inline constexpr int MaxDomainLength = FrameBufferSize - ValueStart - 1;

// Form6: the chosen mode and the values that modes need. An empty mode or address type means
// that none is chosen.
struct ModeEntries {
    QString mode;
    QString addressType;
    QString addressLength;
    QString startPosition;
    QString groupMaximum;
    QString targetAddress;
    QString defaultPhone;
};

// The message of the first check the entries fail ("下一步" of Form6); nullopt when they pass.
std::optional<QString> CheckModeEntries(const ModeEntries& entries);
// 000F02 and the items of the chosen mode, in write order. Call only with checked entries.
QList<WriteItem> ModeWriteItems(const ModeEntries& entries);

// Form7: the identity address and the centre-station server: the own server, the maker's
// (public server 2, "岚蔚"), or none chosen.
struct ServerEntries {
    QString identityAddress;
    std::optional<ServerType> server;
    QString mainIp;
    QString mainPort;
    QString mainDomain;
};

// The message of the first check the entries fail ("完成设置" of Form7); nullopt when they pass.
// The own server's address is checked last: it must be four numbers 0..255 parted by dots.
std::optional<QString> CheckServerEntries(const ServerEntries& entries);
// 000D01 and the server items, in write order: with the own server its type, address, port and
// domain; with the maker's server only its type; with neither no server item.
QList<WriteItem> ServerWriteItems(const ServerEntries& entries);

} // namespace mv47
