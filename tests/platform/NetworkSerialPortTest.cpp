// The network port against Debian's ser2net serving a pseudo-terminal, and against servers that
// misbehave on purpose.
#include "platform/NetworkSerialPort.h"

#include "PseudoTerminal.h"
#include "platform/TelnetStream.h"
#include "support/SerialServerProcess.h"

#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace mv47::test {
namespace {

using namespace Qt::StringLiterals;

// ser2net on a pseudo-terminal whose device side the test plays.
class ServedTerminal : public ::testing::Test {
protected:
    // A pseudo-terminal that cannot be made fails the test; a server that is not ready skips it
    // with the server's own reason.
    void SetUp() override {
        ASSERT_TRUE(device.IsValid());
        if (!server.Ready())
            GTEST_SKIP() << server.Failure().toStdString();
    }

    // The line settings of the terminal as the server set them: output speed and stop bits.
    std::pair<speed_t, bool> TerminalLine() const {
        // O_NOCTTY keeps the terminal from becoming the test's controlling terminal and O_NONBLOCK
        // keeps the open from waiting; the descriptor is closed before return, and a failed open
        // or tcgetattr yields speed 0 and false.
        const int fd = ::open(QFile::encodeName(device.TerminalPath()).constData(),
                              O_RDONLY | O_NOCTTY | O_NONBLOCK);
        termios settings{};
        const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
        if (fd >= 0)
            ::close(fd);
        return read ? std::pair{::cfgetospeed(&settings), (settings.c_cflag & CSTOPB) != 0}
                    : std::pair{speed_t(0), false};
    }

    PseudoTerminal device;
    // Declared after device because it is started on the device's terminal path; port comes last,
    // so it is destroyed before the server and the device.
    SerialServerProcess server{device.TerminalPath()};
    NetworkSerialPort port;
};

TEST_F(ServedTerminal, Rfc2217SetsTheServersLineOnEveryOpen) {
    // 19200,E,8,2 should read back as B19200 with CSTOPB set; the second open with 4800,N,8,1 must
    // replace both, so the settings are applied on every open, not only the first.
    ASSERT_TRUE(port.Open(server.Rfc2217(), u"19200,E,8,2"_s));
    // The settings travel ahead of the data: once a byte came through, they were applied.
    ASSERT_TRUE(port.Write("a"));
    ASSERT_EQ(device.Receive(1), "a");
    EXPECT_EQ(TerminalLine(), std::pair(speed_t(B19200), true));

    ASSERT_TRUE(port.Open(server.Rfc2217(), u"4800,N,8,1"_s));
    ASSERT_TRUE(port.Write("b"));
    ASSERT_EQ(device.Receive(1), "b");
    EXPECT_EQ(TerminalLine(), std::pair(speed_t(B4800), false));
}

TEST_F(ServedTerminal, Rfc2217CarriesTheTelnetEscapeByteBothWays) {
    ASSERT_TRUE(port.Open(server.Rfc2217(), u"9600,N,8,1"_s));
    // Holds 0xFF, the Telnet escape byte, both alone and doubled, plus a zero byte, so an escape
    // lost or added in either direction changes the bytes compared.
    const QByteArray data("\xff\x00\xff\xff\x01", 5);

    ASSERT_TRUE(port.Write(data));
    EXPECT_EQ(device.Receive(int(data.size())), data);

    ASSERT_TRUE(device.Send(data));
    QByteArray received;
    // Data may arrive in pieces, so reads are collected until all five bytes are in or 2000 ms
    // pass.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += port.ReadAll();
            return received.size() >= data.size();
        },
        2000));
    EXPECT_EQ(received, data);
}

TEST_F(ServedTerminal, ServerGoneMidwayLosesThePortOnce) {
    ASSERT_TRUE(port.Open(server.Tcp(), u"9600,N,8,1"_s));
    QStringList reasons;
    QObject::connect(&port, &SerialPort::PortLost, [&](const QString& why) { reasons << why; });
    server.Stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reasons.isEmpty(); }, 2000));
    // The extra 50 ms gives a second PortLost time to arrive, so the count of one means something.
    QTest::qWait(50);
    EXPECT_EQ(reasons.size(), 1);
    EXPECT_FALSE(port.IsOpen());
    // After the loss the port is closed and a write fails.
    EXPECT_FALSE(port.Write("x"));
}

// A Telnet server on a thread of its own (the port's Open blocks the test's thread) that meets
// every connection in one manner.
class MisbehavingServer {
public:
    enum class Manner { RefuseComPortOption, CloseAtOnce };

    // Binding with a zeroed port lets the system pick a free one, which getsockname reads back; on
    // any failure the constructor returns with no thread and port 0.
    explicit MisbehavingServer(Manner manner) : manner_(manner) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // Setting stop_ ends the serve loop within one poll period, so the join returns; the listener
    // is closed only after the thread is done with it.
    ~MisbehavingServer() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    PortAddress Address() const {
        return *PortAddress::ParseNetwork(u"rfc2217://127.0.0.1:%1"_s.arg(port_));
    }

private:
    void Serve() {
        std::vector<int> clients;
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 20 ms timeout bounds how long the loop waits before it checks stop_ again.
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            if (manner_ == Manner::CloseAtOnce) {
                ::close(client);
                continue;
            }
            // Each connection gets IAC DONT COM-PORT-OPTION, refusing the option an RFC 2217
            // client asks for; the socket stays open until stop, so the port sees the refusal
            // rather than a close.
            const char refusal[] = {char(telnet::Iac), char(telnet::Dont),
                                    char(telnet::ComPortOption)};
            (void)::write(client, refusal, sizeof refusal);
            clients.push_back(client);
        }
        for (const int client : clients)
            ::close(client);
    }

    Manner manner_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

TEST(NetworkSerialPort, AnOpenThatFailsSaysWhy) {
    NetworkSerialPort port;
    const QString settings = u"9600,N,8,1"_s;

    EXPECT_FALSE(port.Open(UnservedAddress(PortAddress::Kind::Rfc2217), settings));
    EXPECT_EQ(port.LastOpenFailure().error, PortOpenError::ConnectionRefused);

    EXPECT_FALSE(
        port.Open(*PortAddress::ParseNetwork(u"tcp://no-such-host.invalid:4001"_s), settings));
    EXPECT_EQ(port.LastOpenFailure().error, PortOpenError::HostNotFound);

    {
        // Each server sits in its own block, so its thread is joined and its listener closed
        // before the next case runs.
        MisbehavingServer refusing(MisbehavingServer::Manner::RefuseComPortOption);
        EXPECT_FALSE(port.Open(refusing.Address(), settings));
        EXPECT_EQ(port.LastOpenFailure().error, PortOpenError::OptionRefused);
    }
    {
        MisbehavingServer closing(MisbehavingServer::Manner::CloseAtOnce);
        EXPECT_FALSE(port.Open(closing.Address(), settings));
        EXPECT_EQ(port.LastOpenFailure().error, PortOpenError::ServerClosed);
    }
    EXPECT_FALSE(port.Open(UnservedAddress(PortAddress::Kind::Tcp), u"9600,X,8,1"_s));
    EXPECT_EQ(port.LastOpenFailure().error, PortOpenError::Other) << "settings are checked first";
    EXPECT_FALSE(port.IsOpen());
}

} // namespace
} // namespace mv47::test
