#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace mv47::sim {

enum class Parity { None, Odd, Even, NotCarried };

// How one end of a serial line is set up: the module's own user-side setting, or the settings a
// port was opened with. NotCarried is for lines that cannot show the parity (a pseudo-terminal).
struct LineSetting {
    int baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    int stopBits = 1;

    friend bool operator==(const LineSetting&, const LineSetting&) = default;
};

// A port's settings text, "9600,N,8,1": baud digits, parity N/O/E, data bits, stop bits.
std::optional<LineSetting> ParseLineSettings(const QString& text);
// A frame format text such as "N,8,1" at the given baud rate.
std::optional<LineSetting> ParseFrameFormat(const QString& format, int baud);

// The module stores its setting as two codes: the frame format (0 N,8,1 / 1 O,8,1 / 2 E,8,1 /
// 5 N,8,2 / 6 O,8,2 / 7 E,8,2) and the baud rate (3 = 1200 ... 11 = 115200).
std::optional<LineSetting> LineFromCodes(quint8 formatCode, quint8 baudCode);
struct LineCodes {
    quint8 format = 0;
    quint8 baud = 0;
};
std::optional<LineCodes> CodesFromLine(const LineSetting& line);

// Whether a line opened with `line` reaches a module set to `module`: baud rate, data bits and
// stop bits equal, and the parity too unless the line does not carry it.
bool LinesMatch(const LineSetting& module, const LineSetting& line);

QString Describe(const LineSetting& line); // "9600 N,8,1"

} // namespace mv47::sim
