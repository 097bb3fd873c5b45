/*
 * Runs mv47-sim from the benchmark's own folder for as long as one object lives; a separate object
 * makes a temporary port folder and names it in MV47_PORT_DIR for this process.
 */
#include "BenchSimulator.h"

#include <QCoreApplication>
#include <QDir>
#include <csignal>
#include <sys/prctl.h>

namespace mv47::bench {

BenchPortFolder::BenchPortFolder() {
    qputenv("MV47_PORT_DIR", QFile::encodeName(folder_.path()));
}

BenchSimulator::BenchSimulator(const QString& portFolder, int comNumber,
                               const QStringList& options) {
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("mv47-sim");
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program,
                   QStringList{"--com", QString::number(comNumber), "--port-dir", portFolder} +
                       options);
    // Ready means the program started within 5 s and its first line of output, within 10 s more,
    // begins with "COM".
    ready_ = process_.waitForStarted(5000) && process_.waitForReadyRead(10000) &&
             process_.readLine().startsWith("COM");
}

BenchSimulator::~BenchSimulator() {
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
}

} // namespace mv47::bench
