#pragma once

#include <QString>
#include <memory>

namespace mv47::sim {

// A pseudo-terminal whose slave side plays the module's serial port. The simulator keeps its
// own descriptor of the slave open, so the master never sees a hang-up when the tool closes and
// reopens the port, and so the slave's line settings can be read at any time.
class PseudoTerminal {
public:
    // Nullptr with `error` set when the system gives no pseudo-terminal.
    static std::unique_ptr<PseudoTerminal> Open(QString& error);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int MasterFd() const { return master_; }
    int SlaveFd() const { return slave_; }
    QString SlavePath() const { return slavePath_; }

private:
    PseudoTerminal(int master, int slave, QString slavePath)
        : master_(master), slave_(slave), slavePath_(std::move(slavePath)) {}
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

// The COM<n> alias of the port: a symbolic link in the port folder, removed again on
// destruction while it still points at the same device.
class PortAlias {
public:
    static std::unique_ptr<PortAlias> Create(const QString& folder, int com, const QString& target,
                                             QString& error);
    ~PortAlias();
    PortAlias(const PortAlias&) = delete;
    PortAlias& operator=(const PortAlias&) = delete;

    QString Path() const { return path_; }

private:
    PortAlias(QString path, QString target) : path_(std::move(path)), target_(std::move(target)) {}
    QString path_;
    QString target_;
};

} // namespace mv47::sim
