#pragma once

#include "ctl/CtlOptions.h"
#include "ctl/RunFailure.h"
#include "link/FileWrite.h"
#include "link/LinkCandidates.h"
#include "link/ModuleClient.h"
#include "link/ModuleReset.h"
#include "platform/AddressedPort.h"
#include "platform/Timer.h"
#include "platform/UserPrompts.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

namespace mv47::ctl {

// One parameter that differs between the module and a file.
struct Difference {
    int slot = 0;
    QString caption;
    QString module;
    QString file;
    bool written = false; // the module confirmed the file's value
};

// The outcome of one port's run, for the results and the summary line.
struct PortOutcome {
    QString label; // the port searched ("COM3", or "自动识别" for a search over every port)
    bool ok = false;
    QString connection; // "COM3 9600,N,8,1" once found
    RunFailure failure; // why it failed
    QString error;      // the failure in words
    QStringList lines;  // results for standard output
    TextTable store;    // the display texts read (read, write)
    QList<Difference> differences;
    qint64 milliseconds = 0;
};

// Progress as it happens, for standard error.
struct PortProgress {
    QString label;
    QString step; // "正在读取" ...
    int done = 0;
    int count = 0;
};

// What a run is handed: its timers, the factory of the port objects it opens addresses with,
// and the boxes its jobs would show (nothing waits for an answer in them).
struct PortRunSeams {
    TimerFactory& timers;
    SerialPortFactory ports;
    UserPrompts& prompts;
};

// One command on one module: finds it, then reads, compares and writes, resets or exchanges
// data, with the tool's own jobs. Runs in the event loop; several run side by side, one per
// port, each on a port of its own.
class PortRun : public QObject {
    Q_OBJECT
public:
    // `fileStore` holds the parameter file's values for write (empty slots are not in the file).
    PortRun(const CtlOptions& options, QString label, QList<LinkCandidate> candidates,
            const TextTable* fileStore, const PortRunSeams& seams, QObject* parent = nullptr);

    void Start();
    // Ends the run at once as interrupted, naming what a write had confirmed so far.
    void Interrupt();
    const PortOutcome& Outcome() const { return outcome_; }

Q_SIGNALS:
    void ProgressChanged(const mv47::ctl::PortProgress& progress);
    void Done();

private:
    enum class Phase { Detect, Read, Compare, Write, Verify, Reset, Send };

    void OnFinished(ModuleClient::Job job);
    void OnFailed(ModuleClient::Job job, const ClientFailure& failure);
    void OnProgress(ModuleClient::Job job, int done, int count);
    void Step(Phase phase, const QString& name);
    void Succeed();
    void Fail(RunFailure failure);
    void Fail(RunFailure::Reason reason) { Fail(RunFailure{reason, {}, {}, {}, {}, {}}); }
    // Fails, naming during a write what the module confirmed (and marking those differences).
    void FailNamingWrites(RunFailure failure);
    // Fails the run unless it is over when the patience runs out.
    void WaitAtMost(std::chrono::milliseconds patience, RunFailure::Reason reason);

    // How long a reset run waits after the command for the module's answer.
    static constexpr std::chrono::milliseconds ResetPatience{1500};

    // How long a send waits for the module's reply.
    static constexpr std::chrono::milliseconds ReplyPatience{3000};

    void AfterDetection();
    void SendData();
    void Reset();
    void AfterRead();
    // The write of the parameter file, once the module was found.
    void WriteFile();
    void OnWriteStage(FileWrite::Stage stage);
    void OnCompared();
    void OnFileWritten();

    const CtlOptions& options_;
    const TextTable* fileStore_;
    QList<LinkCandidate> candidates_;
    TimerFactory& timers_;
    AddressedPort port_;
    ModuleClient client_;
    std::unique_ptr<ModuleReset> reset_; // built when a reset run has found its module
    std::unique_ptr<FileWrite> write_;   // built when a write run has found its module
    std::unique_ptr<Timer> patience_;    // how long a reset or a send waits for the module
    Phase phase_ = Phase::Detect;
    bool over_ = false;
    QElapsedTimer clock_;
    PortOutcome outcome_;
    PortProgress progress_;
};

} // namespace mv47::ctl
