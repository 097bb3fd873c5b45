/*
 * Opens a pseudo-terminal pair and exposes its slave under a COM<n> symbolic link in a port
 * folder. Open takes a master with posix_openpt, grants and unlocks it, reads the slave name, then
 * opens the slave itself and makes it raw; each failure closes what was opened and leaves a
 * message in `error`. Create replaces a leftover link but refuses to touch any other file, and the
 * destructor removes the link only while it still names the same slave.
 */
#include "pty/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace mv47::sim {

namespace {

// Builds "what: reason" from errno, so it must be called straight after the failing call, before
// anything else can change errno.
QString SystemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Raw 8-bit line at 9600 baud until the tool sets its own: no echo of what the simulator sends,
// no translation of CR and LF in either direction.
void MakeRaw(int fd) {
    // If the attributes cannot be read the slave keeps its settings; the result of tcsetattr is
    // not checked.
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return;
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    tcsetattr(fd, TCSANOW, &settings);
}

} // namespace

std::unique_ptr<PseudoTerminal> PseudoTerminal::Open(QString& error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error = SystemError("posix_openpt");
        return nullptr;
    }
    const char* name = nullptr;
    // `name` is assigned only when grantpt and unlockpt both succeeded, because the conditions
    // stop at the first failure.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || (name = ptsname(master)) == nullptr) {
        error = SystemError("preparing the pseudo-terminal");
        close(master);
        return nullptr;
    }
    const QString slavePath = QString::fromLocal8Bit(name);
    const int slave = open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        error = SystemError("opening the pseudo-terminal slave");
        close(master);
        return nullptr;
    }
    MakeRaw(slave);
    // Writes never block: bytes nobody reads are dropped rather than freezing the simulator.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(master, slave, slavePath));
}

PseudoTerminal::~PseudoTerminal() {
    close(slave_);
    close(master_);
}

std::unique_ptr<PortAlias> PortAlias::Create(const QString& folder, int com, const QString& target,
                                             QString& error) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the port folder %1").arg(folder);
        return nullptr;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("COM%1").arg(com));
    const QFileInfo existing(path);
    if (existing.isSymLink()) {
        QFile::remove(path); // left behind by an earlier run
    } else if (existing.exists()) {
        error = QStringLiteral("%1 exists and is not a link; not replacing it").arg(path);
        return nullptr;
    }
    if (symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0) {
        error = SystemError(QStringLiteral("linking %1").arg(path).toLocal8Bit().constData());
        return nullptr;
    }
    return std::unique_ptr<PortAlias>(new PortAlias(path, target));
}

PortAlias::~PortAlias() {
    // Comparing the target leaves alone a link that another run has since pointed at a different
    // slave.
    if (QFile::symLinkTarget(path_) == target_)
        QFile::remove(path_);
}

} // namespace mv47::sim
