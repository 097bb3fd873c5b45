/*
 * Maps the three centre-station choices to their store text, write code and model value, and says
 * which write fields each public server overrides. Public server 1 writes code 0 like the own
 * server, but the model holds it as 0x100, outside the byte range, so the two stay apart in the
 * store. ServerTypeOfValue and ServerTypeOfText invert the forward mappings by trying each type in
 * turn, so they always agree with them.
 */
#include "protocol/ServerType.h"

#include "core/StoreSlots.h"
#include "protocol/CodeTables.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

constexpr quint8 OwnServerTypeCode = 0;
constexpr quint8 PublicServer2TypeCode = 1;
constexpr quint32 PublicServer1Value = 0x100;
constexpr quint8 TcpCode = 0;
constexpr quint8 SingleChannelCode = 0;

QString TextOfCode(const CodeTable& table, quint8 code) {
    return table.TextOf(code).value_or(QString());
}

} // namespace

QString ServerTypeText(ServerType type) {
    switch (type) {
    case ServerType::OwnServer:
        return TextOfCode(ServerTypeCodes(), OwnServerTypeCode);
    case ServerType::PublicServer1:
        // Public server 1 has no code in the server-type table, so its text comes from
        // MakerServerText instead.
        return MakerServerText;
    case ServerType::PublicServer2:
        return TextOfCode(ServerTypeCodes(), PublicServer2TypeCode);
    }
    // Reached only for a value outside the enum; it gives the public server 1 text.
    return MakerServerText;
}

quint8 ServerTypeCode(ServerType type) {
    // Both the own server and public server 1 write 0.
    return type == ServerType::PublicServer2 ? PublicServer2TypeCode : OwnServerTypeCode;
}

quint32 ServerTypeValue(ServerType type) {
    return type == ServerType::PublicServer1 ? PublicServer1Value : ServerTypeCode(type);
}

std::optional<ServerType> ServerTypeOfValue(quint32 value) {
    for (const ServerType type :
         {ServerType::OwnServer, ServerType::PublicServer1, ServerType::PublicServer2}) {
        if (value == ServerTypeValue(type))
            return type;
    }
    return std::nullopt;
}

std::optional<ServerType> ServerTypeOfText(QStringView text) {
    for (const ServerType type :
         {ServerType::OwnServer, ServerType::PublicServer1, ServerType::PublicServer2}) {
        if (text == ServerTypeText(type))
            return type;
    }
    return std::nullopt;
}

ServerType ShownServerType(QStringView text) {
    return ServerTypeOfText(text).value_or(ServerType::PublicServer1);
}

// The own server fixes nothing. For public server 1, the port depends on networkMode compared
// against the TCP text of the network-mode table: an equal text picks the TCP port, and any other
// text picks the UDP port. Only the main domain is marked as stored.
std::optional<FixedServerValue> FixedValueOf(ServerType type, int slot,
                                             const QString& networkMode) {
    if (type == ServerType::OwnServer)
        return std::nullopt;
    const QString tcp = TextOfCode(NetworkModeCodes(), TcpCode);
    const bool server1 = type == ServerType::PublicServer1;
    switch (slot) {
    case Slot::NetworkMode:
        if (server1)
            return std::nullopt; // the page's choice, stored
        return FixedServerValue{tcp, false};
    case Slot::ChannelMode:
        return FixedServerValue{TextOfCode(ChannelModeCodes(), SingleChannelCode), false};
    case Slot::MainServerIp:
        return FixedServerValue{NoServerAddress.toString(), false};
    case Slot::MainServerPort: {
        quint16 port = PublicServer2Port;
        if (server1)
            port = networkMode == tcp ? PublicServer1TcpPort : PublicServer1UdpPort;
        return FixedServerValue{QString::number(port), false};
    }
    case Slot::MainDomain:
        return FixedServerValue{server1 ? PublicServer1Host : PublicServer2Host, true};
    default:
        return std::nullopt;
    }
}

} // namespace mv47
