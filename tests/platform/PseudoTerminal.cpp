/*
 * Opens a pseudo-terminal controller, unlocks it and keeps the path of its terminal side, so a
 * test can write and read as the device while the code under test opens that path. PortAliasFolder
 * points MV47_PORT_DIR at a temporary folder of links while it lives, then restores the earlier
 * value or unsets it. Check IsValid after construction, since each failure leaves the object
 * invalid instead of throwing.
 */
#include "PseudoTerminal.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace mv47::test {

PseudoTerminal::PseudoTerminal() {
    // O_NOCTTY keeps the test process from taking this terminal as its controlling terminal, and
    // O_CLOEXEC keeps the descriptor out of programs it starts.
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0)
        return;
    // Both calls must succeed before the terminal side can be opened. On failure the controller is
    // closed, so IsValid is false.
    if (::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) {
        Unplug();
        return;
    }
    char name[128] = {};
    // If ptsname_r fails, the path stays empty and IsValid is false even though the controller is
    // open.
    if (::ptsname_r(controller_, name, sizeof name) == 0)
        terminalPath_ = QFile::decodeName(name);
}

PseudoTerminal::~PseudoTerminal() {
    Unplug();
}

bool PseudoTerminal::Send(const QByteArray& bytes) {
    // Only a write that takes the whole array counts as success. A partial write is not retried.
    return controller_ >= 0 &&
           ::write(controller_, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
}

QByteArray PseudoTerminal::Receive(int expected, int timeoutMs) {
    QByteArray received;
    QElapsedTimer elapsed;
    elapsed.start();
    // Polling in 10 ms steps rechecks the timer often. A 256-byte read can overshoot `expected`,
    // so the result may be longer than asked for.
    while (controller_ >= 0 && received.size() < expected && !elapsed.hasExpired(timeoutMs)) {
        pollfd ready{controller_, POLLIN, 0};
        // A poll timeout, an error or readiness without POLLIN just loops back to the timer check.
        if (::poll(&ready, 1, 10) <= 0 || !(ready.revents & POLLIN))
            continue;
        char chunk[256];
        const ssize_t count = ::read(controller_, chunk, sizeof chunk);
        // Read errors and end-of-file add nothing and the loop goes on until the timeout.
        if (count > 0)
            received.append(chunk, qsizetype(count));
    }
    return received;
}

void PseudoTerminal::Unplug() {
    if (controller_ >= 0)
        ::close(controller_);
    // Setting -1 makes a second Unplug, and the destructor after Unplug, do nothing.
    controller_ = -1;
}

PortAliasFolder::PortAliasFolder() {
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // keeps the two apart for the destructor.
    hadPrevious_ = qEnvironmentVariableIsSet("MV47_PORT_DIR");
    previous_ = qgetenv("MV47_PORT_DIR");
    qputenv("MV47_PORT_DIR", QFile::encodeName(folder_.path()));
}

PortAliasFolder::~PortAliasFolder() {
    if (hadPrevious_)
        qputenv("MV47_PORT_DIR", previous_);
    else
        qunsetenv("MV47_PORT_DIR");
}

bool PortAliasFolder::AddLink(const QString& name, const QString& target) {
    // On Unix, QFile::link makes a symbolic link named `name` in the folder that points at
    // `target`. It fails if that name already exists.
    return QFile::link(target, folder_.filePath(name));
}

} // namespace mv47::test
