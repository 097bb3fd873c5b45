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

constexpr int ServedCom = 45;
constexpr int SilentComs[] = {46, 47, 48};
constexpr int SearchedCom = 49;

QString Ratio(double ms, double againstMs) {
    return QString::number(againstMs > 0 ? ms / againstMs : 0, 'f', 4);
}

} // namespace

void ServedRead(const QString& portFolder, const std::function<void(const QString&)>& print) {
    BenchSimulator module(portFolder, ServedCom, {});
    if (!module.Ready())
        return print(QStringLiteral("read over RFC 2217: simulator did not start"));
    const QString local = QStringLiteral("COM%1").arg(ServedCom);
    const ReadFigures onTerminal = MeasureStartupRead(local, QStringLiteral("9600"));
    test::SerialServerProcess server(
        QFileInfo(QDir(portFolder).filePath(local)).canonicalFilePath());
    if (!server.Ready())
        return print(QStringLiteral("read over RFC 2217: ") + server.Failure());
    RememberNetworkPort(server.Rfc2217()); // so the connect dialog lists it
    const ReadFigures served = MeasureStartupRead(server.Rfc2217().Name(), QStringLiteral("9600"));
    print(QStringLiteral("start-up read over RFC 2217 (ser2net on loopback): %1 ms against %2 ms "
                         "on the local pseudo-terminal, ratio %3 (goal <= 1.05)%4")
              .arg(served.totalMs, 0, 'f', 1)
              .arg(onTerminal.totalMs, 0, 'f', 1)
              .arg(Ratio(served.totalMs, onTerminal.totalMs))
              .arg(served.ok && onTerminal.ok ? QString() : QStringLiteral(" (READ FAILED)")));
}

void EveryPortAtOnce(const QString& portFolder, const std::function<void(const QString&)>& print) {
    // Three lines where nothing answers; the module on the last at its 14th candidate (4800
    // baud, two stop bits: a pseudo-terminal carries no parity).
    std::vector<std::unique_ptr<BenchSimulator>> lines;
    for (const int com : SilentComs)
        lines.push_back(std::make_unique<BenchSimulator>(
            portFolder, com, QStringList{QStringLiteral("--silent-after"), QStringLiteral("0")}));
    lines.push_back(std::make_unique<BenchSimulator>(
        portFolder, SearchedCom,
        QStringList{QStringLiteral("--baud"), QStringLiteral("4800"), QStringLiteral("--format"),
                    QStringLiteral("N,8,2")}));
    for (const auto& line : lines) {
        if (!line->Ready())
            return print(QStringLiteral("search of every port: simulator did not start"));
    }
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
