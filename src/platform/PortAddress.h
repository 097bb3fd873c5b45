#pragma once

#include <QString>
#include <compare>

namespace mv47 {

// Where a port is reached: a local serial device under its COM name ("COM3"). COM0 names no
// device; it stands for the empty entry of a machine without ports, and opening it fails.
//
// Everything that names, compares or lists a port goes through this type, so a further kind of
// address reaches every user of ports without touching them.
class PortAddress {
public:
    enum class Kind { LocalDevice };

    PortAddress() = default; // COM0
    static PortAddress Local(int comNumber);
    // The address a port name gives: the digits after the last "COM" ("COM12", "XCOM7" and
    // "COM4x" give COM12, COM7 and COM4). A name without a number gives COM0.
    static PortAddress FromName(const QString& name);

    Kind GetKind() const { return kind_; }
    // Whether the address names a port at all (COM0 does not).
    bool IsSet() const { return comNumber_ > 0; }
    // The name the tool shows: "COM3".
    QString Name() const;
    // The address in a candidate list: three digits for a local port ("003").
    QString ListKey() const;

    friend bool operator==(const PortAddress&, const PortAddress&) = default;
    friend auto operator<=>(const PortAddress&, const PortAddress&) = default;

private:
    Kind kind_ = Kind::LocalDevice;
    int comNumber_ = 0;
};

} // namespace mv47
