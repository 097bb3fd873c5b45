#pragma once

#include "pages/SettingsPage.h"

#include <QList>
#include <QString>

namespace mv47 {

// The centre station the GPRS page sets the module up for: the user's own server, or one of the
// maker's two public servers, for which fixed network settings are written.
enum class ServerChoice { OwnServer, PublicServer1, PublicServer2 };

// The server choice a server-type text of the store stands for: "岚蔚" public server 2, "自建"
// the own server, any other text (the derived "MV47服务器" and an empty slot included) public
// server 1.
ServerChoice ServerChoiceOfType(const QString& serverType);
// The server-type text the store keeps for a choice.
QString ServerTypeOf(ServerChoice choice);

// What the GPRS page's controls hold when "设置" builds its list. The group number is already
// converted to its eight hex digits.
struct GprsChannelValues {
    QString identityAddress;
    QString groupNumberHex;
    QString heartbeatTime;
    QString failureCount;
    QString registerFailures;
    QString intervalTime;
    ServerChoice server = ServerChoice::PublicServer1;
    QString networkMode;
    QString channelMode;
    QString mainAddress;
    QString mainPort;
    QString mainDomain;
    QString backupAddress;
    QString backupPort;
    QString backupDomain;
};

// The page's write list: six items of its own, then the server type and the network settings
// the choice calls for (own server 15 items in all, a public server 12). The maker's servers
// store only the server type, the main domain and, for public server 1, the network mode.
QList<WriteItem> GprsWriteItems(const GprsChannelValues& values);

} // namespace mv47
