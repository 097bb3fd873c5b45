#include "VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace mv47::test {

namespace {

constexpr int StartTimeoutMs = 10000;

// Starts `arguments` (the program found on PATH), inheriting every descriptor not marked
// close-on-exec; -1 when the program is not there.
pid_t Spawn(const std::vector<QByteArray>& arguments) {
    // Their chatter (display numbers tried, menus missing) is no part of the tests' output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? -1 : pid;
}

void Stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The display number the server writes on `fd` once it accepts connections, read within the
// start timeout.
QString ReadDisplayNumber(int fd) {
    QByteArray number;
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, StartTimeoutMs) > 0) {
        char byte = 0;
        if (read(fd, &byte, 1) != 1 || byte == '\n')
            break;
        number.append(byte);
    }
    return QString::fromLatin1(number);
}

} // namespace

VirtualDisplay::VirtualDisplay(const QString& screen, bool withWindowManager) {
    if (StartServer(screen) && withWindowManager)
        StartWindowManager();
}

VirtualDisplay::~VirtualDisplay() {
    Stop(windowManager_);
    Stop(server_);
}

bool VirtualDisplay::StartServer(const QString& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        why_ = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    server_ = Spawn({"Xvfb", "-displayfd", QByteArray::number(pipeEnds[1]), "-screen", "0",
                     screen.toLatin1(), "-nolisten", "tcp"});
    close(pipeEnds[1]);
    if (server_ < 0) {
        close(pipeEnds[0]);
        why_ = QStringLiteral("Xvfb is not installed");
        return false;
    }
    const QString number = ReadDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.isEmpty()) {
        why_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    name_ = QLatin1Char(':') + number;
    qputenv("DISPLAY", name_.toLatin1());
    return true;
}

bool VirtualDisplay::StartWindowManager() {
    // openbox runs its start-up command once it manages the screen.
    const QString ready = QDir::temp().filePath(QStringLiteral("mv47-wm-ready-%1").arg(getpid()));
    QFile::remove(ready);
    windowManager_ =
        Spawn({"openbox", "--sm-disable", "--startup", "touch " + QFile::encodeName(ready)});
    if (windowManager_ < 0)
        return false;
    for (int waited = 0; waited < StartTimeoutMs && !QFile::exists(ready); waited += 20)
        QThread::msleep(20);
    const bool managing = QFile::remove(ready);
    if (!managing) {
        Stop(windowManager_);
        windowManager_ = -1;
    }
    return managing;
}

} // namespace mv47::test
