/*
 * Runs two benchmarks against mv47-sim processes on pseudo-terminals in the port folder.
 * ServedRead first times the start-up read on the local port. It then serves the same device
 * through an RFC 2217 server twice, once per forwarding mode, and prints each served read against
 * the local one. EveryPortAtOnce starts three silent simulators and one that answers on the last
 * port. It times the search of that port alone, then the auto-detect search across every listed
 * port, and prints the ratio.
 */
#include "NetworkBench.h"

#include "BenchSimulator.h"
#include "ReadBench.h"
#include "link/RecentNetworkPorts.h"
#include "platform/PortNames.h"
#include "support/SerialServerProcess.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace mv47::bench {

namespace {

// Ports 45 to 49 are used: 45 for the served read, 46 to 48 stay silent, and 49 holds the module
// the search must find.
constexpr int ServedCom = 45;
constexpr int SilentComs[] = {46, 47, 48};
constexpr int SearchedCom = 49;

// Formats ms / againstMs to four places; a zero or negative baseline gives "0.0000" instead of a
// division by zero.
QString Ratio(double ms, double againstMs) {
    return QString::number(againstMs > 0 ? ms / againstMs : 0, 'f', 4);
}

} // namespace

void ServedRead(const QString& portFolder, const std::function<void(const QString&)>& print) {
    BenchSimulator module(portFolder, ServedCom, {});
    if (!module.Ready())
        return print(QStringLiteral("read over RFC 2217: simulator did not start"));
    const QString local = QStringLiteral("COM%1").arg(ServedCom);
    // The local read is taken once and is the baseline for both forwarding modes below.
    const ReadFigures onTerminal = MeasureStartupRead(local, QStringLiteral("9600"));
    // The server needs the real device behind the folder's COM45 entry, so any symbolic links are
    // resolved.
    const QString device = QFileInfo(QDir(portFolder).filePath(local)).canonicalFilePath();
    using Forwarding = test::SerialServerProcess::Forwarding;
    for (const Forwarding forwarding : {Forwarding::Gathered, Forwarding::AtOnce}) {
        // A new server is started on each pass; if one fails to start, the function prints its
        // failure and stops without trying the remaining mode.
        test::SerialServerProcess server(device, QStringLiteral("9600n81"), forwarding);
        if (!server.Ready())
            return print(QStringLiteral("read over RFC 2217: ") + server.Failure());
        RememberNetworkPort(server.Rfc2217()); // so the connect dialog lists it
        const ReadFigures served =
            MeasureStartupRead(server.Rfc2217().Name(), QStringLiteral("9600"));
        // Per item, the answer's extra time is the server's and the network's; the rest the tool's.
        print(QStringLiteral("start-up read over RFC 2217 (ser2net on loopback, %1): %2 ms against "
                             "%3 ms on the local pseudo-terminal, ratio %4 (goal <= 1.05); per "
                             "item the answer takes %5 ms against %6 ms, the tool adds %7 ms "
                             "against %8 ms (worst %9 ms against %10 ms)%11")
                  .arg(forwarding == Forwarding::AtOnce ? QStringLiteral("chardelay: false")
                                                        : QStringLiteral("its default chardelay"))
                  .arg(served.totalMs, 0, 'f', 1)
                  .arg(onTerminal.totalMs, 0, 'f', 1)
                  .arg(Ratio(served.totalMs, onTerminal.totalMs))
                  .arg(served.medianAnswerMs, 0, 'f', 2)
                  .arg(onTerminal.medianAnswerMs, 0, 'f', 2)
                  .arg(served.medianAddedMs, 0, 'f', 2)
                  .arg(onTerminal.medianAddedMs, 0, 'f', 2)
                  .arg(served.worstAddedMs, 0, 'f', 1)
                  .arg(onTerminal.worstAddedMs, 0, 'f', 1)
                  .arg(served.ok && onTerminal.ok ? QString() : QStringLiteral(" (READ FAILED)")));
    }
}

void EveryPortAtOnce(const QString& portFolder, const std::function<void(const QString&)>& print) {
    // Three lines where nothing answers; the module on the last at its 14th candidate (4800
    // baud, two stop bits: a pseudo-terminal carries no parity).
    std::vector<std::unique_ptr<BenchSimulator>> lines;
    // These are the three lines where nothing answers, so every candidate setting tried on them
    // goes unanswered.
    for (const int com : SilentComs)
        lines.push_back(std::make_unique<BenchSimulator>(
            portFolder, com, QStringList{QStringLiteral("--silent-after"), QStringLiteral("0")}));
    lines.push_back(std::make_unique<BenchSimulator>(
        portFolder, SearchedCom,
        QStringList{QStringLiteral("--baud"), QStringLiteral("4800"), QStringLiteral("--format"),
                    QStringLiteral("N,8,2")}));
    // If any simulator failed to start, the benchmark ends before either search is timed.
    for (const auto& line : lines) {
        if (!line->Ready())
            return print(QStringLiteral("search of every port: simulator did not start"));
    }
    // The port alone is searched first, then the auto-detect entry that walks every port; each
    // search starts with the last connection forgotten.
    const SearchFigures alone = MeasureSearch(QStringLiteral("COM%1").arg(SearchedCom));
    const SearchFigures every = MeasureSearch(QStringLiteral(u"自动识别"));
    print(QStringLiteral("search of every port at once (%1 ports, the module on the last at its "
                         "14th candidate): %2 ms against %3 ms for that port alone, ratio %4 "
                         "(goal <= 1.1); found: %5%6")
              .arg(ListSerialPorts().size())
              .arg(every.ms, 0, 'f', 0)
              .arg(alone.ms, 0, 'f', 0)
              .arg(Ratio(every.ms, alone.ms))
              .arg(every.connection)
              .arg(every.ok && alone.ok ? QString() : QStringLiteral(" (NOT FOUND)")));
}

} // namespace mv47::bench
