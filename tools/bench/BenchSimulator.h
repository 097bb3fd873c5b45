#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mv47::bench {

// mv47-sim serving COM<n> in a port folder of the benchmark's own, ended when the object goes.
class BenchSimulator {
public:
    BenchSimulator(const QString& portFolder, int comNumber, const QStringList& options);
    ~BenchSimulator();
    bool Ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

// The folder of COM links, named by MV47_PORT_DIR for this process.
class BenchPortFolder {
public:
    BenchPortFolder();
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

} // namespace mv47::bench
