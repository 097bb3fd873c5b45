#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mv47::test {

// A folder of COM links of its own, named by MV47_PORT_DIR while the object lives, so the tool's
// port list finds the simulator's link there and nothing of other tests running at the same time.
class PortFolder {
public:
    PortFolder();
    ~PortFolder();
    PortFolder(const PortFolder&) = delete;
    PortFolder& operator=(const PortFolder&) = delete;

    bool IsValid() const { return folder_.isValid(); }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool hadVariable_ = false;
    QByteArray previous_;
};

// The real mv47-sim program serving COM<comNumber> in a port folder, ended when the object goes.
class SimulatorProcess {
public:
    SimulatorProcess(const QString& portFolder, int comNumber, const QStringList& options = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // Waits for the program's "COM<n> <tty>" line; false with Failure() set when it does not come.
    bool WaitUntilReady(int timeoutMs = 10000);
    QString Failure() const { return failure_; }
    // The frames the module received so far, as hex without blanks, when it runs with --trace.
    QStringList ReceivedFrames();
    // Ends the program as pulling the adapter would: its line goes away.
    void Stop();

private:
    QProcess process_;
    int comNumber_;
    QString failure_;
    QStringList received_;
};

} // namespace mv47::test
