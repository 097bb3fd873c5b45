/*
 * Derives the character size and line times from a settings text "baud,parity,data,stop".
 * BitsPerCharacter feeds both WireTime and AnswerGuardFor. A missing or non-positive baud rate
 * makes WireTime zero and the guard 1 ms.
 */
#include "link/LineTiming.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace mv47 {

using namespace std::chrono_literals;

namespace {
constexpr int DefaultDataBits = 8;
constexpr int DefaultStopBits = 1;
constexpr double GuardCharacters = 3.5;
} // namespace

int BaudOf(const QString& settings) {
    bool ok = false;
    // Only the text before the first comma counts: "abc", "0" or "-9600" give 0.
    const int baud = settings.section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
    return ok && baud > 0 ? baud : 0;
}

int BitsPerCharacter(const QString& settings) {
    const QStringList parts = settings.split(QLatin1Char(','));
    const auto numberAt = [&parts](int index, int fallback) {
        bool ok = false;
        const int value = index < parts.size() ? parts.at(index).trimmed().toInt(&ok) : 0;
        return ok && value > 0 ? value : fallback;
    };
    // compare is non-zero when the texts differ, so any second field other than "N" or "n" adds a
    // parity bit.
    const bool parity =
        parts.size() > 1 && parts.at(1).trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive);
    return 1 + numberAt(2, DefaultDataBits) + (parity ? 1 : 0) + numberAt(3, DefaultStopBits);
}

std::chrono::microseconds WireTime(const QString& settings, qsizetype bytes) {
    const int baud = BaudOf(settings);
    if (baud == 0)
        return {};
    const qint64 bits = qint64(bytes) * BitsPerCharacter(settings);
    // Rounded up: 10 bytes of "9600,N,8,1" are 100 bits, and (100000000 + 9599) / 9600 gives 10417
    // µs.
    return std::chrono::microseconds((bits * 1'000'000 + baud - 1) / baud);
}

std::chrono::milliseconds AnswerGuardFor(const QString& settings) {
    const int baud = BaudOf(settings);
    if (baud == 0)
        return 1ms;
    // "9600,N,8,1": 3.5 × 10 × 1000 / 9600 = 3.65 ms, rounded up to 4 ms. At 115200 the 0.30 ms
    // becomes the 1 ms floor.
    const double ms = GuardCharacters * BitsPerCharacter(settings) * 1000.0 / baud;
    return std::chrono::milliseconds(std::max<qint64>(1, qint64(std::ceil(ms))));
}

} // namespace mv47
