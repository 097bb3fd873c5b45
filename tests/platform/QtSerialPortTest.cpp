#include "platform/QtSerialPort.h"
#include "platform/PortSettings.h"

#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace mv47 {
namespace {

using test::PortAliasFolder;
using test::PseudoTerminal;

// --- Settings texts -------------------------------------------------------------------------

struct SettingsCase {
    const char* text;
    bool valid;
    qint32 baud = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.text; }
};

class PortSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(PortSettingsTest, ParsesOnlyWhatThePortUnderstands) {
    const SettingsCase& c = GetParam();
    const auto parsed = ParsePortSettings(QString::fromLatin1(c.text));
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (!c.valid)
        return;
    EXPECT_EQ(parsed->baudRate, c.baud);
    EXPECT_EQ(parsed->parity, c.parity);
    EXPECT_EQ(parsed->dataBits, QSerialPort::Data8);
    EXPECT_EQ(parsed->stopBits, c.stopBits);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PortSettingsTest,
    ::testing::Values(
        SettingsCase{"9600,N,8,1", true, 9600, QSerialPort::NoParity, QSerialPort::OneStop},
        SettingsCase{"4800,E,8,2", true, 4800, QSerialPort::EvenParity, QSerialPort::TwoStop},
        SettingsCase{"115200,O,8,1", true, 115200, QSerialPort::OddParity, QSerialPort::OneStop},
        SettingsCase{"14400,o,8,2", true, 14400, QSerialPort::OddParity, QSerialPort::TwoStop},
        SettingsCase{" 1200 , N , 8 , 1 ", true, 1200, QSerialPort::NoParity, QSerialPort::OneStop},
        SettingsCase{"9600,X,8,1", false}, SettingsCase{"9600,N,7,1", false},
        SettingsCase{"9600,N,8,3", false}, SettingsCase{"9600,N,8,1.5", false},
        SettingsCase{"abc,N,8,1", false}, SettingsCase{"0,N,8,1", false},
        SettingsCase{"-9600,N,8,1", false}, SettingsCase{"96 00,N,8,1", false},
        SettingsCase{"99999999,N,8,1", false}, SettingsCase{"9600,N,8", false},
        SettingsCase{"9600,N,8,1,1", false}, SettingsCase{"", false},
        SettingsCase{"自动识别", false}));

// --- The port on a pseudo-terminal -----------------------------------------------------------

constexpr int AliasNumber = 747;

// A pseudo-terminal listed as COM747.
class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.IsValid());
        ASSERT_TRUE(folder.IsValid());
        ASSERT_TRUE(
            folder.AddLink(QStringLiteral("COM%1").arg(AliasNumber), device.TerminalPath()));
    }

    PseudoTerminal device;
    PortAliasFolder folder;
    QtSerialPort port;
};

class QtSerialPortSettingsTest : public QtSerialPortTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(QtSerialPortSettingsTest, OpensByNumberAndCarriesBytesBothWays) {
    QSignalSpy arrived(&port, &SerialPort::BytesArrived);

    ASSERT_TRUE(port.Open(AliasNumber, QString::fromLatin1(GetParam())));
    EXPECT_TRUE(port.IsOpen());

    const QByteArray command("\x4F\x3F\x2F\x1F\x5F\x6F\x00\x04\x00\x00\x00\x02", 12);
    EXPECT_TRUE(port.Write(command));
    EXPECT_EQ(device.Receive(command.size()), command);

    const QByteArray answer("\x4F\x3F\x00\xFF\x0D\x0A", 6);
    ASSERT_TRUE(device.Send(answer));
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += port.ReadAll();
            return received.size() >= answer.size();
        },
        2000));
    EXPECT_EQ(received, answer);
    EXPECT_GE(arrived.count(), 1);
    EXPECT_EQ(port.BytesWaiting(), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, QtSerialPortSettingsTest,
                         ::testing::Values("9600,N,8,1", "4800,E,8,2", "1200,O,8,1",
                                           "115200,N,8,2"));

TEST_F(QtSerialPortTest, RefusesUnknownSettingsAndMissingPorts) {
    EXPECT_FALSE(port.Open(AliasNumber, QStringLiteral("9600,X,8,1")));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Open(AliasNumber + 1, QStringLiteral("9600,N,8,1")));
    EXPECT_FALSE(port.Open(0, QStringLiteral("9600,N,8,1")));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Write("x"));
    EXPECT_EQ(port.ReadAll(), QByteArray());
}

TEST_F(QtSerialPortTest, OpeningAgainClosesFirstAndAFailedOpenLeavesItClosed) {
    ASSERT_TRUE(port.Open(AliasNumber, QStringLiteral("9600,N,8,1")));
    ASSERT_TRUE(port.Open(AliasNumber, QStringLiteral("1200,E,8,2")));
    EXPECT_TRUE(port.IsOpen());

    EXPECT_FALSE(port.Open(AliasNumber, QStringLiteral("1200,E,7,2")));
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(QtSerialPortTest, APortHeldOpenCannotBeOpenedTwice) {
    ASSERT_TRUE(port.Open(AliasNumber, QStringLiteral("9600,N,8,1")));
    QtSerialPort other;
    EXPECT_FALSE(other.Open(AliasNumber, QStringLiteral("9600,N,8,1")));

    port.Close();
    EXPECT_TRUE(other.Open(AliasNumber, QStringLiteral("9600,N,8,1")));
}

TEST_F(QtSerialPortTest, AnUnpluggedDeviceClosesThePortAndIsReportedOnce) {
    QSignalSpy lost(&port, &SerialPort::PortLost);
    ASSERT_TRUE(port.Open(AliasNumber, QStringLiteral("9600,N,8,1")));

    device.Unplug();

    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.count() > 0; }, 2000));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(lost.first().first().toString().isEmpty());
    EXPECT_FALSE(port.Write("after"));
    QTest::qWait(20);
    EXPECT_EQ(lost.count(), 1);
}

} // namespace
} // namespace mv47
