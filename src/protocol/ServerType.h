#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace mv47 {

// The module's centre station (000813, slot 28): the user's own server, or one of the maker's
// two public servers. The store keeps "自建", "MV47服务器" or "岚蔚"; on the wire the server type
// is 1 for public server 2 ("岚蔚") and 0 for the other two, public server 1 being recognised
// from its host and ports when the main domain is decoded.
enum class ServerType { OwnServer, PublicServer1, PublicServer2 };

// The store text of a server type.
QString ServerTypeText(ServerType type);
// The code a write carries: 1 for public server 2, 0 for the others.
quint8 ServerTypeCode(ServerType type);
// The value the parameter model holds for a server type: the module's code for its own server
// and public server 2; for public server 1, which has no code, a value no byte carries.
quint32 ServerTypeValue(ServerType type);
// The server type of a value the model holds; nullopt for any other value.
std::optional<ServerType> ServerTypeOfValue(quint32 value);
// The server type a store text names exactly; nullopt for any other text.
std::optional<ServerType> ServerTypeOfText(QStringView text);
// The server type a page shows for a store text: any text that names none (an empty slot
// included) shows as public server 1.
ServerType ShownServerType(QStringView text);

// A value the maker's servers fix whatever the page holds: the text written and whether the store
// takes it (the store keeps only the server type, the main domain and the network mode).
struct FixedServerValue {
    QString text;
    bool stored = false;
};

// What a write for `type` carries in `slot` instead of the page's control: public server 1 fixes
// single channel, no address, its port for `networkMode` ("TCP" or else UDP) and its host; public
// server 2 also fixes TCP and its own port and host. Nullopt where the page's value goes out.
std::optional<FixedServerValue> FixedValueOf(ServerType type, int slot, const QString& networkMode);

} // namespace mv47
