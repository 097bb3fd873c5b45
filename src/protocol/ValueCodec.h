#pragma once

#include "core/ParameterModel.h"
#include "core/SharedState.h"
#include "protocol/CodeTables.h"
#include "protocol/CommandFrame.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace mv47 {

// Host names of the maker's two public servers. Shown by the GPRS page and matched by the
// server-type rule.
extern const QString PublicServer1Host;
extern const QString PublicServer2Host;
// The ports of the maker's public servers: server 1 takes TCP and UDP on ports of their own,
// server 2 one port (which the server-type rule also recognises as a backup port).
inline constexpr quint16 PublicServer1TcpPort = 10000;
inline constexpr quint16 PublicServer1UdpPort = 20000;
inline constexpr quint16 PublicServer2Port = 2573;
// The server address the module holds for a public server, reached by its host name instead.
inline constexpr QStringView NoServerAddress = u"0.0.0.0";

// Display text of the server type derived by the server-type rule (never sent as a code).
extern const QString MakerServerText;

// Every code table, with its codes and texts (on/off, network mode, channel mode, server type,
// frame formats, baud digits ...), is in CodeTables.h.
std::optional<int> FrameFormatCode(const QString& text);
std::optional<int> BaudCode(const QString& digits); // accepts "9600" or "009600"

// Splits "a.b.c.d" at its first three dots into four bytes; nullopt when it does not.
std::optional<std::array<quint8, 4>> ParseDottedIp(const QString& text);

// Appends the value bytes of `paramId` for `valueText` at `position` and returns the position
// after them (the count to send). Accepts the display text and the decimal value text alike.
// Nothing is written past the buffer: a value that would pass it returns a position above
// FrameBufferSize, which the sender must not send.
int EncodeValue(const QString& paramId, const QString& valueText, FrameBuffer& buffer,
                int position);

// Decodes an answer frame (from byte 0) into the model's slot named by bytes 9 and 10, including
// the server-type rule for the main domain. Returns true when a slot was taken. A group or item
// without a decoder, or an answer too short for its kind, stores nothing.
bool DecodeAnswer(ParameterModel& model, QByteArrayView answer);

} // namespace mv47
