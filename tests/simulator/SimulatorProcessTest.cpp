// The real mv47-sim program on a pseudo-terminal, reached through its COM link like a serial port.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Opens the port raw, 8 data bits, no parity, one stop bit at `speed`.
int OpenLine(const QString& path, speed_t speed) {
    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios settings{};
    tcgetattr(fd, &settings);
    // Raw mode turns off echo and line editing and sets 8 data bits, no parity. CLOCAL ignores
    // modem lines, and CREAD enables the receiver.
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&settings, speed);
    cfsetospeed(&settings, speed);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

// What arrives until the line has been quiet for 100 ms or `limit` has passed.
QByteArray ReadUntilQuiet(int fd, std::chrono::milliseconds limit) {
    QByteArray bytes;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        pollfd entry{fd, POLLIN, 0};
        // Waits 50 ms at a time until the first byte, which keeps the loop checking the overall
        // limit. After that, a 100 ms silence ends the read.
        if (poll(&entry, 1, bytes.isEmpty() ? 50 : 100) <= 0) {
            if (!bytes.isEmpty())
                break;
            continue;
        }
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // End of file or a read error ends the collection with what has arrived so far.
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

// Each call opens and closes the line itself, so consecutive calls also test a reopened port. The
// marker strings make a failed open or short write show up in the comparison.
QByteArray Exchange(const QString& path, speed_t speed, const QByteArray& frame,
                    std::chrono::milliseconds limit) {
    const int fd = OpenLine(path, speed);
    if (fd < 0)
        return "<cannot open>";
    const bool sent = write(fd, frame.constData(), size_t(frame.size())) == frame.size();
    const QByteArray answer = sent ? ReadUntilQuiet(fd, limit) : QByteArray("<cannot write>");
    close(fd);
    return answer;
}

// Starts mv47-sim on COM7 in `portDir` and waits for its ready line; empty when it does not come.
QByteArray StartSimulator(QProcess& simulator, const QTemporaryDir& portDir,
                          const QStringList& options = {}) {
    simulator.start(QStringLiteral(MV47_SIM_PROGRAM),
                    QStringList{QStringLiteral("--com"), QStringLiteral("7"),
                                QStringLiteral("--port-dir"), portDir.path()} +
                        options);
    // Both waits must succeed: the process must start and print its first line within five seconds
    // each.
    if (!simulator.waitForStarted(5000) || !simulator.waitForReadyRead(5000))
        return {};
    return simulator.readLine().trimmed();
}

TEST(SimulatorProgram, AnswersTheProbeOnlyAtItsOwnBaudRate) {
    QTemporaryDir portDir;
    ASSERT_TRUE(portDir.isValid());
    QProcess simulator;
    const QByteArray ready = StartSimulator(simulator, portDir);
    ASSERT_FALSE(ready.isEmpty()) << simulator.readAllStandardError().constData();
    const QString link = QDir(portDir.path()).filePath(QStringLiteral("COM7"));
    // The ready line is "COM7 " followed by the device path. The COM7 link in the port folder must
    // point to that path, which is the line after its five-character prefix.
    EXPECT_TRUE(ready.startsWith("COM7 /dev/")) << ready.constData();
    EXPECT_EQ(QFileInfo(link).symLinkTarget().toUtf8(), ready.mid(5));

    const QByteArray probe = QByteArray::fromHex("4F3F2F1F5F6F000400000002");
    EXPECT_EQ(Exchange(link, B9600, probe, 2000ms),
              QByteArray::fromHex("4F3F2F1F5F6F000400000003") + "MV4701");
    // At 4800 the simulator stays silent, so only the 300 ms limit ends the read.
    EXPECT_EQ(Exchange(link, B4800, probe, 300ms), QByteArray());
    // The port closed and opened again still reaches the module.
    EXPECT_EQ(Exchange(link, B9600, probe, 2000ms).size(), 18);

    // terminate sends SIGTERM. The program must exit normally with code 0 and remove its link.
    simulator.terminate();
    ASSERT_TRUE(simulator.waitForFinished(5000));
    EXPECT_EQ(simulator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(simulator.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link is removed on exit";
}

TEST(SimulatorProgram, EchoesTheLargestConsoleFrameWhole) {
    // Far more than a pseudo-terminal holds at once: the echo must wait for room, not be cut.
    QTemporaryDir portDir;
    ASSERT_TRUE(portDir.isValid());
    QProcess simulator;
    ASSERT_FALSE(StartSimulator(simulator, portDir, {QStringLiteral("--data-mode")}).isEmpty());
    // 30001 bytes with a pattern that varies, so a lost or repeated block changes the comparison.
    QByteArray data(30001, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i % 251);
    const QByteArray echo =
        Exchange(QDir(portDir.path()).filePath(QStringLiteral("COM7")), B9600, data, 5000ms);
    EXPECT_EQ(echo.size(), data.size());
    // Compared as a boolean, so a failure does not print both 30001-byte arrays.
    EXPECT_TRUE(echo == data);
    simulator.terminate();
    EXPECT_TRUE(simulator.waitForFinished(5000));
}

TEST(SimulatorProgram, RefusesToStartWithoutAPortFolder) {
    QProcess simulator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("MV47_PORT_DIR"));
    simulator.setProcessEnvironment(environment);
    // With neither --port-dir nor MV47_PORT_DIR, the program exits with code 2 and names the
    // variable on stderr.
    simulator.start(QStringLiteral(MV47_SIM_PROGRAM), {});
    ASSERT_TRUE(simulator.waitForFinished(5000));
    EXPECT_EQ(simulator.exitCode(), 2);
    EXPECT_TRUE(simulator.readAllStandardError().contains("MV47_PORT_DIR"));
}

TEST(SimulatorProgram, HelpNamesTheProgram) {
    QProcess simulator;
    simulator.start(QStringLiteral(MV47_SIM_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(simulator.waitForFinished(5000));
    EXPECT_EQ(simulator.exitCode(), 0);
    EXPECT_TRUE(simulator.readAllStandardOutput().startsWith("Usage: mv47-sim [options]\n"));
}

} // namespace
