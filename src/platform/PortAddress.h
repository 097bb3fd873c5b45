#pragma once

#include <QString>
#include <optional>

namespace mv47 {

// Where a port is reached: a local serial device under its COM name ("COM3"), or a serial line
// on a serial device server, "rfc2217://HOST:PORT" (Telnet with the COM-PORT-OPTION, which
// carries the line settings) or "tcp://HOST:PORT" (raw bytes; the line settings are the
// server's). COM0 names no device; it stands for the empty entry of a machine without ports,
// and opening it fails.
//
// Everything that names, compares or lists a port goes through this type, so a further kind of
// address reaches every user of ports without touching them.
class PortAddress {
public:
    enum class Kind { LocalDevice, Tcp, Rfc2217 };

    PortAddress() = default; // COM0
    static PortAddress Local(int comNumber);
    // "rfc2217://HOST:PORT" or "tcp://HOST:PORT" (the scheme in any case; HOST a name, an IPv4
    // address or an IPv6 address in brackets; PORT 1..65535); nullopt for anything else.
    static std::optional<PortAddress> ParseNetwork(const QString& text);
    // The address a port name gives: a network address as ParseNetwork reads it, otherwise the
    // digits after the last "COM" ("COM12", "XCOM7" and "COM4x" give COM12, COM7 and COM4). A
    // name without a number gives COM0.
    static PortAddress FromName(const QString& name);

    Kind GetKind() const { return kind_; }
    bool IsNetwork() const { return kind_ != Kind::LocalDevice; }
    // Whether the address names a port at all (COM0 does not).
    bool IsSet() const { return IsNetwork() || comNumber_ > 0; }
    // The name the tool shows: "COM3", "rfc2217://10.0.0.5:4001".
    QString Name() const;
    // The address in a candidate list: three digits for a local port ("003"), else its name.
    QString ListKey() const;
    // Of a network address.
    const QString& Host() const { return host_; }
    quint16 TcpPort() const { return tcpPort_; }

    friend bool operator==(const PortAddress& a, const PortAddress& b);
    friend bool operator!=(const PortAddress& a, const PortAddress& b) { return !(a == b); }
    // Local ports by number, then network addresses by name.
    friend bool operator<(const PortAddress& a, const PortAddress& b);

private:
    Kind kind_ = Kind::LocalDevice;
    int comNumber_ = 0;
    QString host_;
    quint16 tcpPort_ = 0;
};

} // namespace mv47
