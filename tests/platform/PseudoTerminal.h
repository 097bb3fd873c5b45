#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace mv47::test {

// A pseudo-terminal pair: the tool opens the terminal side (a real tty) and the test plays the
// device on the controlling side.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsValid() const { return controller_ >= 0 && !terminalPath_.isEmpty(); }
    QString TerminalPath() const { return terminalPath_; } // e.g. "/dev/pts/4"

    // The device sends bytes to the tool.
    bool Send(const QByteArray& bytes);
    // What the tool wrote, gathered until `expected` bytes came or `timeoutMs` passed.
    QByteArray Receive(int expected, int timeoutMs = 2000);
    // The device goes away: the terminal side hangs up.
    void Unplug();

private:
    int controller_ = -1;
    QString terminalPath_;
};

// A temporary folder of COM<n> links, named by MV47_PORT_DIR while it lives.
class PortAliasFolder {
public:
    PortAliasFolder();
    ~PortAliasFolder();

    bool IsValid() const { return folder_.isValid(); }
    bool AddLink(const QString& name, const QString& target);
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace mv47::test
