/*
 * Builds the GPRS page's write list and maps each server choice to and from the server-type text
 * that the store keeps. GprsWriteItems starts with six items common to every choice, then appends
 * the group for the chosen server. For the own server, every user value is written and stored in
 * its slot. For the public servers, the values are fixed, and most go through Unstored, which
 * writes them without touching any store slot. Codes become texts through the code tables.
 */
#include "pages/GprsServerChoice.h"

#include "core/StoreSlots.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

constexpr quint8 OwnServerTypeCode = 0;
constexpr quint8 MakerServerTypeCode = 1;
constexpr quint8 TcpCode = 0;
constexpr quint8 SingleChannelCode = 0;

// A code missing from the table gives an empty text.
QString TextOfCode(const CodeTable& table, quint8 code) {
    return table.TextOf(code).value_or(QString());
}

QString Tcp() {
    return TextOfCode(NetworkModeCodes(), TcpCode);
}

QString SingleChannel() {
    return TextOfCode(ChannelModeCodes(), SingleChannelCode);
}

// A fixed value of the maker's servers: written, but the store keeps what it holds.
WriteItem Unstored(const QString& id, const QString& value) {
    // Having no slot and an empty stored text means the module receives the value but no store
    // slot changes.
    return {id, value, WriteItem::NoSlot, QString()};
}

void AppendOwnServer(QList<WriteItem>& items, const GprsChannelValues& v) {
    items.append({QStringLiteral("000813"), ServerTypeOf(ServerChoice::OwnServer), Slot::ServerType,
                  ServerTypeOf(ServerChoice::OwnServer)});
    items.append({QStringLiteral("000801"), v.networkMode, Slot::NetworkMode, v.networkMode});
    items.append({QStringLiteral("000805"), v.channelMode, Slot::ChannelMode, v.channelMode});
    items.append({QStringLiteral("000802"), v.mainAddress, Slot::MainServerIp, v.mainAddress});
    items.append({QStringLiteral("000803"), v.mainPort, Slot::MainServerPort, v.mainPort});
    items.append({QStringLiteral("000804"), v.mainDomain, Slot::MainDomain, v.mainDomain});
    items.append(
        {QStringLiteral("000806"), v.backupAddress, Slot::BackupServerIp, v.backupAddress});
    items.append({QStringLiteral("000807"), v.backupPort, Slot::BackupServerPort, v.backupPort});
    items.append({QStringLiteral("000808"), v.backupDomain, Slot::BackupDomain, v.backupDomain});
}

void AppendPublicServer1(QList<WriteItem>& items, const GprsChannelValues& v) {
    // Only the exact TCP text selects the TCP port. Any other network mode, including an empty
    // one, gets the UDP port.
    const int port = v.networkMode == Tcp() ? PublicServer1TcpPort : PublicServer1UdpPort;
    // The server type and the main domain are stored. The channel, address and port are only sent.
    items.append({QStringLiteral("000813"), MakerServerText, Slot::ServerType, MakerServerText});
    items.append({QStringLiteral("000801"), v.networkMode, Slot::NetworkMode, v.networkMode});
    items.append(Unstored(QStringLiteral("000805"), SingleChannel()));
    items.append(Unstored(QStringLiteral("000802"), NoServerAddress.toString()));
    items.append(Unstored(QStringLiteral("000803"), QString::number(port)));
    items.append(
        {QStringLiteral("000804"), PublicServer1Host, Slot::MainDomain, PublicServer1Host});
}

// Unlike public server 1, this group ignores the user's network mode and sends TCP unstored.
void AppendPublicServer2(QList<WriteItem>& items) {
    const QString type = ServerTypeOf(ServerChoice::PublicServer2);
    items.append({QStringLiteral("000813"), type, Slot::ServerType, type});
    items.append(Unstored(QStringLiteral("000801"), Tcp()));
    items.append(Unstored(QStringLiteral("000805"), SingleChannel()));
    items.append(Unstored(QStringLiteral("000802"), NoServerAddress.toString()));
    items.append(Unstored(QStringLiteral("000803"), QString::number(PublicServer2Port)));
    items.append(
        {QStringLiteral("000804"), PublicServer2Host, Slot::MainDomain, PublicServer2Host});
}

} // namespace

// Public server 2 is checked first. If a table code has no entry, its text is empty, and an empty
// store text then matches that choice rather than falling through to public server 1.
ServerChoice ServerChoiceOfType(const QString& serverType) {
    if (serverType == ServerTypeOf(ServerChoice::PublicServer2))
        return ServerChoice::PublicServer2;
    if (serverType == ServerTypeOf(ServerChoice::OwnServer))
        return ServerChoice::OwnServer;
    return ServerChoice::PublicServer1;
}

QString ServerTypeOf(ServerChoice choice) {
    switch (choice) {
    case ServerChoice::OwnServer:
        return TextOfCode(ServerTypeCodes(), OwnServerTypeCode);
    case ServerChoice::PublicServer1:
        return MakerServerText;
    case ServerChoice::PublicServer2:
        return TextOfCode(ServerTypeCodes(), MakerServerTypeCode);
    }
    // Reached only for a value outside the three enumerators.
    return MakerServerText;
}

QList<WriteItem> GprsWriteItems(const GprsChannelValues& v) {
    // Each of these is written and stored in its slot under the same text.
    QList<WriteItem> items{
        {QStringLiteral("000D01"), v.identityAddress, Slot::IdentityAddress, v.identityAddress},
        {QStringLiteral("000D03"), v.groupNumberHex, Slot::GroupNumber, v.groupNumberHex},
        {QStringLiteral("00080E"), v.heartbeatTime, Slot::HeartbeatTime, v.heartbeatTime},
        {QStringLiteral("00080D"), v.failureCount, Slot::FailureCount, v.failureCount},
        {QStringLiteral("00080B"), v.registerFailures, Slot::RegisterFailures, v.registerFailures},
        {QStringLiteral("00080C"), v.intervalTime, Slot::IntervalTime, v.intervalTime},
    };
    // The own server adds nine items, for 15 in all. Each public server adds six, for 12.
    switch (v.server) {
    case ServerChoice::OwnServer:
        AppendOwnServer(items, v);
        break;
    case ServerChoice::PublicServer1:
        AppendPublicServer1(items, v);
        break;
    case ServerChoice::PublicServer2:
        AppendPublicServer2(items);
        break;
    }
    return items;
}

} // namespace mv47
