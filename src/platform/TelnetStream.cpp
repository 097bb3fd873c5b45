/*
 * Builds the telnet bytes the client sends and takes apart what a serial server sends back.
 * Outgoing data goes through EscapeTelnetData, which ComPortCommand also uses for its value.
 * Incoming bytes pass through TelnetDecoder::Feed, a state machine whose state carries over
 * between calls, so a command split across reads is still read whole. Feed returns the data bytes
 * at once, while negotiations and subnegotiations collect until the Take methods empty them.
 */
#include "platform/TelnetStream.h"

namespace mv47 {

using namespace telnet;

QByteArray EscapeTelnetData(QByteArrayView data) {
    QByteArray escaped;
    // Reserving one extra byte per 0xFF gives the exact size: a 2-byte input holding one 0xFF
    // becomes 3 bytes.
    escaped.reserve(data.size() + data.count(char(Iac)));
    for (const char byte : data) {
        escaped.append(byte);
        if (quint8(byte) == Iac)
            escaped.append(byte);
    }
    return escaped;
}

QByteArray TelnetNegotiationBytes(quint8 verb, quint8 option) {
    QByteArray bytes;
    bytes.append(char(Iac)).append(char(verb)).append(char(option));
    return bytes;
}

QByteArray ComPortCommand(quint8 command, QByteArrayView value) {
    QByteArray bytes;
    bytes.append(char(Iac)).append(char(Sb)).append(char(ComPortOption)).append(char(command));
    bytes.append(EscapeTelnetData(value));
    bytes.append(char(Iac)).append(char(Se));
    return bytes;
}

QByteArray TelnetDecoder::Feed(QByteArrayView bytes) {
    QByteArray data;
    data.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = quint8(c);
        switch (state_) {
        case State::Data:
            if (byte == Iac)
                state_ = State::Command;
            else
                data.append(c);
            break;
        case State::Command:
            if (byte == Iac) {
                data.append(c); // an escaped 0xFF
                state_ = State::Data;
            } else if (byte >= Will && byte <= Dont) {
                verb_ = byte;
                state_ = State::Option;
            } else if (byte == Sb) {
                sub_.clear();
                state_ = State::Sub;
            } else {
                state_ = State::Data; // NOP, GA and the other one-byte commands
            }
            break;
        case State::Option:
            negotiations_.append({verb_, byte});
            state_ = State::Data;
            break;
        case State::Sub:
            if (byte == Iac)
                state_ = State::SubIac;
            else if (sub_.size() < MaxSubnegotiation)
                sub_.append(c);
            break;
        case State::SubIac:
            if (byte == Se) {
                subnegotiations_.append(sub_);
                sub_.clear();
                state_ = State::Data;
            } else {
                // IAC IAC is a 0xFF inside the subnegotiation; anything else is taken the same
                // way rather than lost.
                if (sub_.size() < MaxSubnegotiation)
                    sub_.append(c);
                state_ = State::Sub;
            }
            break;
        }
    }
    return data;
}

QList<TelnetNegotiation> TelnetDecoder::TakeNegotiations() {
    // std::exchange hands back the collected list and leaves an empty one in its place, so each
    // negotiation is taken only once.
    return std::exchange(negotiations_, {});
}

QList<QByteArray> TelnetDecoder::TakeSubnegotiations() {
    return std::exchange(subnegotiations_, {});
}

} // namespace mv47
