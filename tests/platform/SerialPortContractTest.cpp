// One set of expectations for every serial port the system runs on: the Qt serial port of the
// tool on a pseudo-terminal, directly and through the port factory, the same terminal on a
// serial device server over RFC 2217 and raw TCP, and the simulated port of the tests. A test that
// passes on the simulated port thus speaks for the tool.
#include "PseudoTerminal.h"
#include "model/ModuleModel.h"
#include "platform/AddressedPort.h"
#include "platform/QtSerialPort.h"
#include "support/SerialServerProcess.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

// A pseudo-terminal listed as COM748; the test plays the device.
struct PseudoTerminalDevice {
    static constexpr int Number = 748;
    PseudoTerminal device;
    PortAliasFolder folder;

    PseudoTerminalDevice() {
        EXPECT_TRUE(device.IsValid() && folder.IsValid() &&
                    folder.AddLink(PortAddress::Local(Number).Name(), device.TerminalPath()));
    }
    QString Unusable() const { return {}; }
    PortAddress Address() const { return PortAddress::Local(Number); }
    PortAddress Missing() const { return PortAddress::Local(Number + 1); }
    static constexpr PortOpenError MissingError = PortOpenError::NotFound;
    bool DeviceSends(const QByteArray& bytes) { return device.Send(bytes); }
    QByteArray DeviceReceived(int count) { return device.Receive(count); }
    void Unplug() { device.Unplug(); }
    bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 2000); }
    void Pass(int ms) { QTest::qWait(ms); }
};

// The Qt serial port of the tool on the pseudo-terminal.
struct PseudoTerminalLine : PseudoTerminalDevice {
    QtSerialPort port;
};

// The port the tool and its programs hold, which gets its port object from the factory.
struct AddressedLine : PseudoTerminalDevice {
    AddressedPort port{SystemSerialPorts()};
};

// The pseudo-terminal on a serial device server (ser2net), reached over the network.
template <PortAddress::Kind AddressKind> struct ServedLine : PseudoTerminalDevice {
    SerialServerProcess server{device.TerminalPath()};
    AddressedPort port{SystemSerialPorts()};

    QString Unusable() const { return server.Ready() ? QString() : server.Failure(); }
    PortAddress Address() const {
        return AddressKind == PortAddress::Kind::Tcp ? server.Tcp() : server.Rfc2217();
    }
    PortAddress Missing() const { return UnservedAddress(AddressKind); }
    static constexpr PortOpenError MissingError = PortOpenError::ConnectionRefused;
    void Unplug() { server.Stop(); }
};
using Rfc2217Line = ServedLine<PortAddress::Kind::Rfc2217>;
using TcpLine = ServedLine<PortAddress::Kind::Tcp>;

// The simulated port on the virtual clock, with no module on the line: the test plays the device.
struct SimulatedLine {
    static constexpr int Number = 1;
    VirtualClock clock;
    sim::ModuleModel module;
    SimulatedSerialPort port{clock, module};

    SimulatedLine() { port.SetModulePort({}); }
    QString Unusable() const { return {}; }
    PortAddress Address() const { return PortAddress::Local(Number); }
    PortAddress Missing() const { return PortAddress::Local(Number + 1); }
    static constexpr PortOpenError MissingError = PortOpenError::NotFound;
    bool DeviceSends(const QByteArray& bytes) {
        port.InjectAfter(1, bytes);
        return true;
    }
    QByteArray DeviceReceived(int) { return port.Written().join(); }
    void Unplug() { port.Remove(); }
    bool WaitUntil(const std::function<bool()>& done) {
        for (int ms = 0; ms < 2000 && !done(); ++ms)
            clock.Advance(1);
        return done();
    }
    void Pass(int ms) { clock.Advance(ms); }
};

template <class Line> class SerialPortContract : public ::testing::Test {
protected:
    void SetUp() override {
        if (!line.Unusable().isEmpty())
            GTEST_SKIP() << line.Unusable().toStdString();
    }
    Line line;
    SerialPort& Port() { return line.port; }
};

using Implementations =
    ::testing::Types<PseudoTerminalLine, AddressedLine, Rfc2217Line, TcpLine, SimulatedLine>;
TYPED_TEST_SUITE(SerialPortContract, Implementations);

TYPED_TEST(SerialPortContract, OpensByNumberAndCarriesBytesBothWays) {
    for (const char* settings : {"9600,N,8,1", "4800,E,8,2", "1200,O,8,1", "115200,N,8,2"}) {
        ASSERT_TRUE(this->Port().Open(this->line.Address(), QString::fromLatin1(settings)))
            << settings;
        EXPECT_TRUE(this->Port().IsOpen());
    }
    const QByteArray command = QByteArray::fromHex("4F3F2F1F5F6F000400000002");
    EXPECT_TRUE(this->Port().Write(command));
    EXPECT_EQ(this->line.DeviceReceived(command.size()), command);

    QSignalSpy arrived(&this->Port(), &SerialPort::BytesArrived);
    const QByteArray answer = QByteArray::fromHex("4F3F2F1F5F6F00040000000356");
    ASSERT_TRUE(this->line.DeviceSends(answer));
    QByteArray received;
    EXPECT_TRUE(this->line.WaitUntil([&] {
        received += this->Port().ReadAll();
        return received.size() >= answer.size();
    }));
    EXPECT_EQ(received, answer);
    EXPECT_GE(arrived.count(), 1);
    EXPECT_EQ(this->Port().BytesWaiting(), 0);
}

TYPED_TEST(SerialPortContract, RefusesUnknownSettingsAndMissingPorts) {
    for (const char* settings : {"9600,X,8,1", "9600,N,8,3", "9600,N,8", ""}) {
        EXPECT_FALSE(this->Port().Open(this->line.Address(), QString::fromLatin1(settings)))
            << settings;
        EXPECT_FALSE(this->Port().IsOpen());
    }
    EXPECT_FALSE(this->Port().Open(this->line.Missing(), QStringLiteral("9600,N,8,1")));
    EXPECT_EQ(this->Port().LastOpenFailure().error, TypeParam::MissingError);
    EXPECT_FALSE(this->Port().Open(PortAddress(), QStringLiteral("9600,N,8,1")));
    EXPECT_FALSE(this->Port().IsOpen());
    EXPECT_FALSE(this->Port().Write("x"));
    EXPECT_EQ(this->Port().ReadAll(), QByteArray());
}

TYPED_TEST(SerialPortContract, OpeningAgainClosesFirstAndAFailedOpenLeavesItClosed) {
    ASSERT_TRUE(this->Port().Open(this->line.Address(), QStringLiteral("9600,N,8,1")));
    ASSERT_TRUE(this->Port().Open(this->line.Address(), QStringLiteral("1200,E,8,2")));
    EXPECT_TRUE(this->Port().IsOpen());
    EXPECT_FALSE(this->Port().Open(this->line.Address(), QStringLiteral("1200,X,8,2")));
    EXPECT_FALSE(this->Port().IsOpen());
    EXPECT_FALSE(this->Port().Write("x"));
}

TYPED_TEST(SerialPortContract, AnUnpluggedDeviceClosesThePortAndIsReportedOnce) {
    QSignalSpy lost(&this->Port(), &SerialPort::PortLost);
    ASSERT_TRUE(this->Port().Open(this->line.Address(), QStringLiteral("9600,N,8,1")));
    this->line.Unplug();
    ASSERT_TRUE(this->line.WaitUntil([&] { return lost.count() > 0; }));
    EXPECT_FALSE(this->Port().IsOpen());
    EXPECT_FALSE(lost.first().first().toString().isEmpty());
    EXPECT_FALSE(this->Port().Write("after"));
    this->line.Pass(20);
    EXPECT_EQ(lost.count(), 1);
}

} // namespace
} // namespace mv47::test
