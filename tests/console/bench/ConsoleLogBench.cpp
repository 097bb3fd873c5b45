// Prints how long the console's log takes per entry while it stays near its bound, as in a long
// loopback test: each entry is inserted on top and each cut removes the tail, so the time per
// entry does not grow with the text shown. Run: QT_QPA_PLATFORM=offscreen bench_console_log
#include "consoleui/ConsoleLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPlainTextEdit box;
    box.resize(800, 600);
    box.show();
    mv47::ConsoleLog log(box);
    const QString entry = QStringLiteral(u"接收(14:03:07.215)：") + QString(3 * 64 - 1, u'4') +
                          QStringLiteral("  |ABC|");
    constexpr int Entries = 5000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Entries; ++i) {
        log.AddEntry(entry);
        QCoreApplication::processEvents(); // lay out and paint as the tool would
    }
    const double perEntryUs = double(timer.nsecsElapsed()) / Entries / 1000.0;
    std::printf("console log: %d entries of %lld characters, %.1f us per entry, log %lld "
                "characters\n",
                Entries, static_cast<long long>(entry.size()), perEntryUs,
                static_cast<long long>(log.Text().size()));
    return 0;
}
