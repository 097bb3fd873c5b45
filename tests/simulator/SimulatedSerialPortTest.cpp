/*
 * Tests SimulatedSerialPort, which sits between a VirtualClock and a ModuleModel. Write hands
 * bytes to the module only when the opened port and its settings match the module's line. Answers
 * are then delivered as BytesArrived notifications when the clock is advanced. Open, Close, Remove
 * and reopening discard anything still on the way. Injected bytes, split pieces and module fault
 * delays are scheduled on the same clock.
 */
#include "SimTestBytes.h"

#include "support/SimulatedSerialPort.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using sim::test::Frame;
using sim::test::ReadOf;

// A version read and its 18-byte answer: 12 header bytes plus six value characters.
const QByteArray VersionRead = ReadOf("000000");
const QByteArray VersionAnswer = Frame("000000", 3, QByteArray("MV4701"));

class SimulatedSerialPortTest : public ::testing::Test {
protected:
    // Arrival times (virtual ms) and bytes of every notification.
    QList<QPair<qint64, QByteArray>> Arrivals(qint64 untilMs) {
        // Each BytesArrived is recorded with the virtual time it fired and everything readable
        // then. Advancing the clock is what fires the deliveries. The connection is dropped
        // afterwards so a later call does not record twice.
        QList<QPair<qint64, QByteArray>> arrivals;
        const auto connection = QObject::connect(&port, &SerialPort::BytesArrived, [&] {
            arrivals.append({clock.Now(), port.ReadAll()});
        });
        clock.Advance(untilMs);
        QObject::disconnect(connection);
        return arrivals;
    }

    VirtualClock clock;
    sim::ModuleModel module;
    // Declared after clock and module, so both exist before the port takes them.
    SimulatedSerialPort port{clock, module};
};

TEST_F(SimulatedSerialPortTest, AnswerArrivesAfterTheLineDelay) {
    ASSERT_TRUE(port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1")));
    ASSERT_TRUE(port.Write(VersionRead));
    EXPECT_EQ(port.Written(), QList<QByteArray>{VersionRead});
    const auto arrivals = Arrivals(1000);
    ASSERT_EQ(arrivals.size(), 1);
    // At 9600 the answer arrives once, 5 virtual ms after the write.
    EXPECT_EQ(arrivals[0], qMakePair(qint64(5), VersionAnswer));
}

TEST_F(SimulatedSerialPortTest, ModuleHearsNothingOnOtherSettingsOrOtherPorts) {
    // Port 2 is present and opens, but the module hears only on port 1 with 9600,N,8,1.
    port.SetPresentPorts({PortAddress::Local(1), PortAddress::Local(2)});
    for (const auto& [number, settings] :
         QList<QPair<int, QString>>{{1, QStringLiteral("4800,N,8,1")},
                                    {1, QStringLiteral("9600,E,8,1")},
                                    {1, QStringLiteral("9600,N,7,1")},
                                    {1, QStringLiteral("9600,N,8,2")},
                                    {2, QStringLiteral("9600,N,8,1")}}) {
        ASSERT_TRUE(port.Open(PortAddress::Local(number), settings));
        EXPECT_TRUE(port.Write(VersionRead));
        EXPECT_TRUE(Arrivals(1000).isEmpty()) << number << " " << settings.toStdString();
    }
    // Every write is recorded, even those the module never heard.
    EXPECT_EQ(port.Written().size(), 5);
}

TEST_F(SimulatedSerialPortTest, OpeningFailsForMissingPortsBadSettingsAndOnDemand) {
    // Port 1 is present by default, port 3 is not.
    EXPECT_FALSE(port.Open(PortAddress::Local(3), QStringLiteral("9600,N,8,1")));
    EXPECT_FALSE(port.Open(PortAddress::Local(1), QStringLiteral("9600")));
    port.SetRefuseOpen(true);
    EXPECT_FALSE(port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1")));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Write(VersionRead));
    // Failed opens are recorded too, in order.
    EXPECT_EQ(port.OpenAttempts().size(), 3);
    EXPECT_EQ(port.OpenAttempts().first(),
              qMakePair(PortAddress::Local(3), QStringLiteral("9600,N,8,1")));
    EXPECT_EQ(port.OpenedPort(), PortAddress());
}

TEST_F(SimulatedSerialPortTest, AnswersComeInPiecesWithGaps) {
    // With pieces of 5 bytes and 50 ms gaps, the 18-byte answer splits into 5+5+5+3 bytes at 5,
    // 55, 105 and 155 ms.
    port.SetPieces(5, 50);
    port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
    port.Write(VersionRead);
    const auto arrivals = Arrivals(1000);
    ASSERT_EQ(arrivals.size(), 4);
    EXPECT_EQ(arrivals[0].first, 5);
    EXPECT_EQ(arrivals[3].first, 155);
    QByteArray joined;
    for (const auto& arrival : arrivals)
        joined += arrival.second;
    EXPECT_EQ(joined, VersionAnswer);
}

TEST_F(SimulatedSerialPortTest, ModuleFaultsKeepTheirTiming) {
    module.Faults().answerDelayMs = 100;
    module.Faults().splitGapMs = 300;
    port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
    port.Write(VersionRead);
    const auto arrivals = Arrivals(1000);
    ASSERT_EQ(arrivals.size(), 2);
    // The fault's 100 ms adds to the 5 ms line delay, giving 105. The split gap puts the second
    // chunk 300 ms later, at 405.
    EXPECT_EQ(arrivals[0].first, 105);
    EXPECT_EQ(arrivals[1].first, 405);
    EXPECT_EQ(arrivals[0].second + arrivals[1].second, VersionAnswer);
}

TEST_F(SimulatedSerialPortTest, BytesOnTheWayAreLostWhenThePortIsReopened) {
    port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
    port.Write(VersionRead);
    // Reopening discards the answer still due, both scheduled and buffered.
    port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
    EXPECT_TRUE(Arrivals(1000).isEmpty());
    EXPECT_EQ(port.BytesWaiting(), 0);
}

TEST_F(SimulatedSerialPortTest, InjectedBytesArriveWhileOpen) {
    port.Open(PortAddress::Local(1), QStringLiteral("4800,N,8,1"));
    // Injected bytes skip the line check, so they arrive even on a 4800 line the module does not
    // hear.
    port.InjectAfter(20, QByteArray("\x01\x02", 2));
    const auto arrivals = Arrivals(100);
    ASSERT_EQ(arrivals.size(), 1);
    EXPECT_EQ(arrivals[0], qMakePair(qint64(20), QByteArray("\x01\x02", 2)));
    port.Close();
    // Injections while closed are dropped.
    port.InjectAfter(20, QByteArray("\x03", 1));
    EXPECT_TRUE(Arrivals(100).isEmpty());
}

TEST_F(SimulatedSerialPortTest, RemovalClosesTheReportsLossAndTakesThePortAway) {
    QSignalSpy lost(&port, &SerialPort::PortLost);
    port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
    port.Write(VersionRead);
    // Remove closes the port, emits PortLost with the reason and drops the pending answer. It also
    // removes the port from the present set, so Open fails until SetPresentPorts lists it again.
    port.Remove(QStringLiteral("unplugged"));
    EXPECT_FALSE(port.IsOpen());
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0][0].toString(), QStringLiteral("unplugged"));
    EXPECT_TRUE(Arrivals(1000).isEmpty());
    EXPECT_FALSE(port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1")));
    port.SetPresentPorts({PortAddress::Local(1)});
    EXPECT_TRUE(port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1")));
}

TEST(SimulatedSerialPort, LateDeliveryAfterThePortIsGoneDoesNothing) {
    VirtualClock clock;
    sim::ModuleModel module;
    {
        SimulatedSerialPort port(clock, module);
        port.Open(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
        port.Write(VersionRead);
    }
    // The answer is still scheduled after the port is destroyed. Advancing must not reach the gone
    // port, so this passes by not crashing.
    clock.Advance(100);
}

} // namespace
} // namespace mv47::test
