#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace mv47 {

// Telnet as a serial server speaks it: data bytes with 0xFF doubled, option negotiation and
// subnegotiations in between. The COM-PORT-OPTION carries the line settings.
namespace telnet {
inline constexpr quint8 Iac = 255;
inline constexpr quint8 Dont = 254;
inline constexpr quint8 Do = 253;
inline constexpr quint8 Wont = 252;
inline constexpr quint8 Will = 251;
inline constexpr quint8 Sb = 250;
inline constexpr quint8 Se = 240;
inline constexpr quint8 Binary = 0;
inline constexpr quint8 SuppressGoAhead = 3;
inline constexpr quint8 ComPortOption = 44;
// COM-PORT-OPTION commands from the client; the server answers each with the code + 100.
inline constexpr quint8 SetBaudRate = 1;
inline constexpr quint8 SetDataSize = 2;
inline constexpr quint8 SetParity = 3;
inline constexpr quint8 SetStopSize = 4;
inline constexpr quint8 SetControl = 5;
} // namespace telnet

// Data to send, with every 0xFF doubled.
QByteArray EscapeTelnetData(QByteArrayView data);

// IAC <verb> <option>.
QByteArray TelnetNegotiationBytes(quint8 verb, quint8 option);
// IAC SB COM-PORT-OPTION <command> <value, 0xFF doubled> IAC SE.
QByteArray ComPortCommand(quint8 command, QByteArrayView value);

// A negotiation the server sent: DO, DONT, WILL or WONT and the option.
struct TelnetNegotiation {
    quint8 verb = 0;
    quint8 option = 0;
    friend bool operator==(const TelnetNegotiation&, const TelnetNegotiation&) = default;
};

// Takes the bytes a server sends apart, however they are cut: data comes out of Feed,
// negotiations and subnegotiations are kept until taken. A subnegotiation longer than
// MaxSubnegotiation is cut there (the rest is dropped), so a server cannot make it grow.
class TelnetDecoder {
public:
    static constexpr int MaxSubnegotiation = 64;

    QByteArray Feed(QByteArrayView bytes);
    QList<TelnetNegotiation> TakeNegotiations();
    // Each subnegotiation's bytes after SB (option first), unescaped, without IAC SE.
    QList<QByteArray> TakeSubnegotiations();

private:
    enum class State { Data, Command, Option, Sub, SubIac };
    State state_ = State::Data;
    quint8 verb_ = 0;
    QByteArray sub_;
    QList<TelnetNegotiation> negotiations_;
    QList<QByteArray> subnegotiations_;
};

} // namespace mv47
