#pragma once

#include "ctl/CtlTexts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace mv47::ctl {

// The output file name that stands for standard output.
inline const QString StandardOutput = QStringLiteral("-");

enum class Command { Ports, Detect, Read, Write, Reset, Send, Journal };
enum class SendEncoding { Hex, Ansi, Unicode };

// What the command line asks for.
struct CtlOptions {
    Command command = Command::Ports;
    bool help = false;
    bool version = false;

    // Where: empty ports = the last-known port, else every port (auto-detection).
    QStringList ports; // "COM3", "rfc2217://10.0.0.5:4001", ...
    bool allPorts = false;
    QString baud;   // "9600"; empty = last-known or auto
    QString format; // "N,8,1"; empty = last-known or auto
    bool autoBaud = false;
    bool autoFormat = false;

    QString outputFile; // read -o; StandardOutput for the file text on standard output
    bool json = false;  // read --json
    QString inputFile;  // write FILE
    bool dryRun = false;
    bool yes = false; // reset --yes
    SendEncoding encoding = SendEncoding::Hex;
    QString data; // send DATA

    bool noJournal = false; // record nothing in this run
    bool fast = false;      // the link's fast pace: answers ended by their length, quick probes
    // journal: which runs to list (one port at most) and how.
    QDate since;
    QDate until;
    QString module; // identity address or version
    bool csv = false;
};

struct ParsedCommandLine {
    std::optional<CtlOptions> options; // nullopt on a usage error
    QString error;                     // the usage error, in the chosen language
};

// Parses the arguments after the program name; errors speak the installed language.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

} // namespace mv47::ctl
