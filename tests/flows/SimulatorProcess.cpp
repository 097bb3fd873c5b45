/*
 * Starts the simulator program as a child process and gives each test a port folder of its own.
 * PortFolder points MV47_PORT_DIR at a temporary directory while it lives, and when it goes it
 * puts the old value back or unsets the variable. WaitUntilReady must run before ReceivedFrames,
 * because it takes the first output line, which has to begin "COM<n> ". Stop and the destructor
 * end the process, first with SIGTERM and then by force.
 */
#include "SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <csignal>
#include <sys/prctl.h>

namespace mv47::test {

namespace {
const char* const PortFolderVariable = "MV47_PORT_DIR";
}

PortFolder::PortFolder()
    : hadVariable_(qEnvironmentVariableIsSet(PortFolderVariable)),
      previous_(qgetenv(PortFolderVariable)) {
    if (folder_.isValid())
        qputenv(PortFolderVariable, QFile::encodeName(folder_.path()));
}

PortFolder::~PortFolder() {
    // hadVariable_ tells an unset variable apart from one set to an empty value, which previous_
    // alone cannot do.
    if (hadVariable_)
        qputenv(PortFolderVariable, previous_);
    else
        qunsetenv(PortFolderVariable);
}

SimulatorProcess::SimulatorProcess(const QString& portFolder, int comNumber,
                                   const QStringList& options)
    : comNumber_(comNumber) {
    QStringList arguments{QStringLiteral("--com"), QString::number(comNumber),
                          QStringLiteral("--port-dir"), portFolder};
    arguments += options;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test program that dies without unwinding (a crash, a timeout) takes the simulator along.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(QStringLiteral(MV47_SIM_PROGRAM), arguments);
}

SimulatorProcess::~SimulatorProcess() {
    Stop();
}

void SimulatorProcess::Stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // A program that ignores SIGTERM for five seconds is killed, and the second wait reaps it.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QStringList SimulatorProcess::ReceivedFrames() {
    // A zero timeout only takes in output that is already waiting, so this call does not block.
    process_.waitForReadyRead(0);
    while (process_.canReadLine()) {
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("RX "))
            received_ << QString::fromLatin1(line.mid(3)).remove(QLatin1Char(' ')).toUpper();
    }
    return received_;
}

bool SimulatorProcess::WaitUntilReady(int timeoutMs) {
    if (!process_.waitForStarted(timeoutMs)) {
        failure_ = QStringLiteral("the simulator did not start: ") + process_.errorString();
        return false;
    }
    // For COM3 the prefix is "COM3 ", and the trailing blank keeps a line starting "COM31" from
    // matching.
    const QByteArray expected = "COM" + QByteArray::number(comNumber_) + ' ';
    const QDeadlineTimer deadline(timeoutMs);
    while (!process_.canReadLine()) {
        if (deadline.hasExpired() || !process_.waitForReadyRead(int(deadline.remainingTime()))) {
            failure_ = QStringLiteral("no ready line from the simulator");
            return false;
        }
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith(expected)) {
        failure_ = QStringLiteral("unexpected ready line: ") + QString::fromLocal8Bit(line);
        return false;
    }
    return true;
}

} // namespace mv47::test
