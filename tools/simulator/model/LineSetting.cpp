/*
 * Converts serial line settings between three forms: text such as "9600,N,8,1", the module's pair
 * of numeric codes, and a readable description. Every parser returns nullopt for a malformed part
 * instead of a default. LinesMatch counts a parity that is not carried on either side as matching.
 */
#include "model/LineSetting.h"

#include <QStringList>

namespace mv47::sim {

namespace {

// The table index is the baud code minus FirstBaudCode, so code 3 is 1200 and code 11 is 115200.
constexpr std::array<int, 9> BaudByCode = {1200,  2400,  4800,  9600,  14400,
                                           19200, 38400, 57600, 115200};
constexpr int FirstBaudCode = 3;
// The format code is the parity (0 none, 1 odd, 2 even) plus 5 for two stop bits; for example, 6
// is odd parity with two stop bits.
constexpr int TwoStopBitsOffset = 5; // format codes 5..7 are 0..2 with two stop bits

std::optional<Parity> ParityFromLetter(const QString& letter) {
    const QString upper = letter.trimmed().toUpper();
    if (upper == QLatin1String("N"))
        return Parity::None;
    if (upper == QLatin1String("O"))
        return Parity::Odd;
    if (upper == QLatin1String("E"))
        return Parity::Even;
    return std::nullopt;
}

QChar LetterOf(Parity parity) {
    switch (parity) {
    case Parity::None:
        return QLatin1Char('N');
    case Parity::Odd:
        return QLatin1Char('O');
    case Parity::Even:
        return QLatin1Char('E');
    case Parity::NotCarried:
        break;
    }
    return QLatin1Char('?');
}

// The text is trimmed so " 8" parses; toInt fails on empty or non-numeric text.
std::optional<int> SmallNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// For example, "E,8,2" at 115200 gives {115200, Even, 8, 2}. Data bits must be 5 to 8, stop bits 1
// or 2, and the baud above zero.
std::optional<LineSetting> ParseFrameFormat(const QString& format, int baud) {
    const QStringList parts = format.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    const auto parity = ParityFromLetter(parts[0]);
    const auto dataBits = SmallNumber(parts[1]);
    const auto stopBits = SmallNumber(parts[2]);
    if (!parity || !dataBits || !stopBits || *dataBits < 5 || *dataBits > 8 ||
        (*stopBits != 1 && *stopBits != 2) || baud <= 0)
        return std::nullopt;
    return LineSetting{baud, *parity, *dataBits, *stopBits};
}

// Splits at the first comma, so "57600,N,8,2" gives baud 57600 and format "N,8,2"; text with fewer
// or more fields fails the three-part check.
std::optional<LineSetting> ParseLineSettings(const QString& text) {
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const auto baud = SmallNumber(text.left(comma));
    if (!baud)
        return std::nullopt;
    return ParseFrameFormat(text.mid(comma + 1), *baud);
}

// For example, format 7 with baud code 10 gives two stop bits, parity code 2 (even) and 57600.
// Data bits are always 8, and format codes 3, 4, 8 and 9 give nullopt.
std::optional<LineSetting> LineFromCodes(quint8 formatCode, quint8 baudCode) {
    const int baudIndex = baudCode - FirstBaudCode;
    if (baudIndex < 0 || baudIndex >= int(BaudByCode.size()))
        return std::nullopt;
    const int stopBits = formatCode >= TwoStopBitsOffset ? 2 : 1;
    const int parityCode = formatCode % TwoStopBitsOffset;
    if (parityCode > 2)
        return std::nullopt;
    const Parity parity = parityCode == 0   ? Parity::None
                          : parityCode == 1 ? Parity::Odd
                                            : Parity::Even;
    return LineSetting{BaudByCode[baudIndex], parity, 8, stopBits};
}

// Reverses LineFromCodes for 8 data bits and a rate in the table; 9600 E,8,1 gives format 2 and
// baud code 6. Any stop-bit count other than 2 is coded as one.
std::optional<LineCodes> CodesFromLine(const LineSetting& line) {
    if (line.dataBits != 8 || line.parity == Parity::NotCarried)
        return std::nullopt;
    for (size_t i = 0; i < BaudByCode.size(); ++i) {
        if (BaudByCode[i] != line.baud)
            continue;
        const int parityCode = line.parity == Parity::None ? 0 : line.parity == Parity::Odd ? 1 : 2;
        const int format = parityCode + (line.stopBits == 2 ? TwoStopBitsOffset : 0);
        return LineCodes{quint8(format), quint8(FirstBaudCode + int(i))};
    }
    return std::nullopt;
}

// Baud, data bits and stop bits must be equal; parity is compared only when both sides carry it.
bool LinesMatch(const LineSetting& module, const LineSetting& line) {
    const bool parityMatches = line.parity == Parity::NotCarried ||
                               module.parity == Parity::NotCarried || line.parity == module.parity;
    return module.baud == line.baud && module.dataBits == line.dataBits &&
           module.stopBits == line.stopBits && parityMatches;
}

// For example, "9600 N,8,1"; a parity that is not carried prints as "?".
QString Describe(const LineSetting& line) {
    return QStringLiteral("%1 %2,%3,%4")
        .arg(line.baud)
        .arg(LetterOf(line.parity))
        .arg(line.dataBits)
        .arg(line.stopBits);
}

} // namespace mv47::sim
