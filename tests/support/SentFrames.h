#pragma once

#include "protocol/CommandFrame.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace mv47::test {

// The identifier a command frame carries, in hex ("000F0C").
inline QString IdOf(const QByteArray& frame) {
    return QString::fromLatin1(frame.mid(8, 3).toHex().toUpper());
}

// A frame the tool sent, with the time it went out.
struct SentFrame {
    qint64 at = 0;
    QByteArray frame;
    QString id;         // "000F0C"
    quint8 command = 0; // 1 write, 2 read
};

// Runs the clock `ms` forward in 1 ms steps and logs every frame written to the port meanwhile.
inline std::vector<SentFrame> RunLogged(VirtualClock& clock, const SimulatedSerialPort& port,
                                        qint64 ms) {
    std::vector<SentFrame> log;
    for (qint64 step = 0; step < ms; ++step) {
        const qsizetype before = port.Written().size();
        clock.Advance(1);
        for (qsizetype i = before; i < port.Written().size(); ++i) {
            const QByteArray& frame = port.Written()[i];
            const quint8 command = frame.size() > CommandByte ? quint8(frame[CommandByte]) : 0;
            log.push_back({clock.Now(), frame, IdOf(frame), command});
        }
    }
    return log;
}

// The identifiers of the logged frames, in order.
inline QStringList Ids(const std::vector<SentFrame>& log) {
    QStringList ids;
    for (const SentFrame& sent : log)
        ids << sent.id;
    return ids;
}

// The sending times of one identifier.
inline std::vector<qint64> TimesOf(const std::vector<SentFrame>& log, const char* id) {
    std::vector<qint64> times;
    for (const SentFrame& sent : log) {
        if (sent.id == QLatin1String(id))
            times.push_back(sent.at);
    }
    return times;
}

} // namespace mv47::test
