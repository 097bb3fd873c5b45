/*
 * Times mv47ctl writing one site file to 1, 4 and 8 simulated modules at once and prints each time
 * with its ratio to the single-module run.
 */
#include "CtlBench.h"

#include "BenchSimulator.h"
#include "platform/PortAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace mv47::bench {

namespace {

// A site file that differs from a module's factory values in two parameters.
bool WriteSiteFile(const QString& path) {
    QFile file(path);
    // Three lines: a [MV47] header and two id=value pairs. False when the file does not open or
    // nothing is written.
    return file.open(QIODevice::WriteOnly) && file.write("[MV47]\r\n23=45\r\n37=321\r\n") > 0;
}

} // namespace

void ParallelProvisioning(const QString& portFolder,
                          const std::function<void(const QString&)>& print) {
    QTemporaryDir home;
    const QString site = home.filePath("site.MV47");
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("mv47ctl");
    if (!WriteSiteFile(site) || !QFile::exists(program))
        return print("mv47ctl parallel provisioning: mv47ctl not built");
    double single = 0;
    // The run with one module comes first, so single is set before the ratios for 4 and 8 are
    // computed; while single is still zero, the ratio prints as 0.
    for (const int count : {1, 4, 8}) {
        std::vector<std::unique_ptr<BenchSimulator>> modules;
        QStringList ports;
        for (int i = 0; i < count; ++i) {
            // One simulator per module on COM51 upward. All of them end when the vector goes at
            // the end of each round.
            modules.push_back(std::make_unique<BenchSimulator>(portFolder, 51 + i, QStringList{}));
            ports << PortAddress::Local(51 + i).Name();
        }
        QProcess ctl;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // mv47ctl looks up its configuration in the temporary folder rather than in the user's
        // own.
        environment.insert("XDG_CONFIG_HOME", home.path());
        ctl.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        ctl.start(program, {"write", site, "--port", ports.join(','), "--baud", "9600", "--format",
                            "N,8,1"});
        // Waits at most 300 s, and the measured time ends when this wait returns.
        ctl.waitForFinished(300000);
        const double seconds = clock.elapsed() / 1000.0;
        if (count == 1)
            single = seconds;
        print(QStringLiteral("mv47ctl write to %1 module(s) at once: %2 s, ratio to one %3 "
                             "(goal <= 1.2 for 8), exit %4")
                  .arg(count)
                  .arg(seconds, 0, 'f', 2)
                  .arg(single > 0 ? seconds / single : 0, 0, 'f', 2)
                  .arg(ctl.exitCode()));
    }
}

} // namespace mv47::bench
