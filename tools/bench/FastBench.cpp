/*
 * Measures the start-up read at two baud rates and a module search, each at the standard and then
 * the fast link pace, against mv47-sim in wire mode. It prints the fast figures with their ratios
 * to the standard pace and to a floor. Each measurement starts its own simulator on a fixed COM
 * number, and that simulator ends when the measuring function returns.
 */
#include "FastBench.h"

#include "BenchSimulator.h"
#include "ReadBench.h"
#include "link/LineTiming.h"

namespace mv47::bench {

namespace {

constexpr int ReadCom = 50;
constexpr int SearchCom = 51;
const QString Wire = QStringLiteral("--wire");

// A zero divisor gives 0 instead of a division. For example, 45 ms against 100 ms prints as
// 0.4500.
QString Ratio(double ms, double againstMs) {
    return QString::number(againstMs > 0 ? ms / againstMs : 0, 'f', 4);
}

// Both paces are read against the same simulator, standard first. The line ends in READ FAILED
// when either run failed.
void ReadAt(const QString& portFolder, const QString& baud, double goal,
            const std::function<void(const QString&)>& print) {
    BenchSimulator module(portFolder, ReadCom, {QStringLiteral("--baud"), baud, Wire});
    if (!module.Ready())
        return print(QStringLiteral("fast start-up read %1: simulator did not start").arg(baud));
    const QString port = QStringLiteral("COM%1").arg(ReadCom);
    const ReadFigures standard = MeasureStartupRead(port, baud, LinkPace::Standard);
    const ReadFigures fast = MeasureStartupRead(port, baud, LinkPace::Fast);
    const QString failed = standard.ok && fast.ok ? QString() : QStringLiteral(" (READ FAILED)");
    print(QStringLiteral("fast start-up read %1 baud (mv47-sim --wire): %2 items, %3 ms against "
                         "%4 ms at the standard pace, ratio %5 (goal <= %6)%7")
              .arg(baud)
              .arg(fast.items)
              .arg(fast.totalMs, 0, 'f', 1)
              .arg(standard.totalMs, 0, 'f', 1)
              .arg(Ratio(fast.totalMs, standard.totalMs))
              .arg(goal, 0, 'f', 2)
              .arg(failed));
    // A second line for the fast run: its total against its own floor, with the tool's median
    // added time per item split as the labels give it. The guard is AnswerGuardFor this baud.
    print(QStringLiteral("  against its floor (per item: command and answer on the wire and the "
                         "simulator's quiet gap %1 ms, guard %2 ms, 10 ms): floor %3 ms, ratio %4 "
                         "(goal <= 1.05); added by the tool per item %5 ms (worst %6) = guard "
                         "late %7 + taking the answer in %8 + sender late %9 + send %10 ms")
              .arg(fast.medianAnswerMs, 0, 'f', 2)
              .arg(AnswerGuardFor(baud).count())
              .arg(fast.floorMs, 0, 'f', 1)
              .arg(Ratio(fast.totalMs, fast.floorMs))
              .arg(fast.medianAddedMs, 0, 'f', 3)
              .arg(fast.worstAddedMs, 0, 'f', 2)
              .arg(fast.quietLateMs, 0, 'f', 3)
              .arg(fast.parseMs, 0, 'f', 3)
              .arg(fast.senderLateMs, 0, 'f', 3)
              .arg(fast.sendMs, 0, 'f', 3));
}

void SearchToTheEnd(const QString& portFolder, const std::function<void(const QString&)>& print) {
    // The last rate and stop bits of the port's list, as in the detection section.
    const QString settings = QStringLiteral("115200,E,8,2");
    BenchSimulator module(portFolder, SearchCom,
                          {QStringLiteral("--baud"), QStringLiteral("115200"),
                           QStringLiteral("--format"), QStringLiteral("E,8,2"), Wire});
    if (!module.Ready())
        return print(QStringLiteral("fast search: simulator did not start"));
    // The simulator answers only at 115200,E,8,2, so both searches must reach this entry of the
    // port's list before they find the module.
    const DetectFigures standard = MeasureDetection(SearchCom, settings, false, LinkPace::Standard);
    const DetectFigures fast = MeasureDetection(SearchCom, settings, false, LinkPace::Fast);
    print(QStringLiteral("fast search to the end of the port's list (115200, two stop bits, "
                         "mv47-sim --wire): %1 ms, %2 attempt(s), against %3 ms, %4 attempt(s) "
                         "at the standard pace, ratio %5 (goal <= 0.3); quick windows' floor "
                         "%6 ms, ratio %7; opening the port %8 ms%9")
              .arg(fast.ms, 0, 'f', 0)
              .arg(fast.attempts)
              .arg(standard.ms, 0, 'f', 0)
              .arg(standard.attempts)
              .arg(Ratio(fast.ms, standard.ms))
              .arg(fast.floorMs, 0, 'f', 0)
              .arg(Ratio(fast.ms, fast.floorMs))
              .arg(fast.medianOpenMs, 0, 'f', 1)
              .arg(fast.ok && standard.ok ? QString() : QStringLiteral(" (NOT FOUND)")));
}

} // namespace

// The goal tightens with the rate, 0.45 at 9600 and 0.3 at 115200. The search runs last, on its
// own COM number.
void FastPace(const QString& portFolder, const std::function<void(const QString&)>& print) {
    ReadAt(portFolder, QStringLiteral("9600"), 0.45, print);
    ReadAt(portFolder, QStringLiteral("115200"), 0.3, print);
    SearchToTheEnd(portFolder, print);
}

} // namespace mv47::bench
