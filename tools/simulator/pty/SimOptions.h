#pragma once

#include "model/LineSetting.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mv47::sim {

// What the mv47-sim command line asks for.
struct SimOptions {
    int com = 9;
    LineSetting line;
    QString portDir; // where COM<n> is linked; --port-dir or the environment's MV47_PORT_DIR
    bool trace = false;
    bool dataMode = false;
    QStringList silentIds;
    int delayMs = 0;
    bool garbage = false;
    std::optional<int> splitGapMs;
    bool echo = false;
    std::optional<int> silentAfter;
    std::optional<quint16> conflictAddress;
    bool wire = false; // keep a serial line's time: bytes at the line's pace
};

struct ParsedOptions {
    std::optional<SimOptions> options; // nullopt: print `message` and exit with `exitCode`
    QString message;
    int exitCode = 0;
};

// `arguments` includes the program name first; `envPortDir` is MV47_PORT_DIR.
ParsedOptions ParseSimOptions(const QStringList& arguments, const QString& envPortDir);

} // namespace mv47::sim
