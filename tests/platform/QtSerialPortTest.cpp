/*
 * Checks ParsePortSettings against a table of settings texts, and checks that a QtSerialPort
 * opened by number keeps its pseudo-terminal to itself. Each table case states whether the text
 * parses and, when it does, the expected baud rate, parity and stop bits. The fixture builds the
 * terminal, the alias folder and a COM747 link to the terminal in SetUp, before the test body
 * opens ports by that number.
 */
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
    // Baud, parity and stop bits are compared only for valid cases, so the rejected cases leave
    // them at these defaults.
    qint32 baud = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    // Makes gtest name a failing case by its settings text.
    friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.text; }
};

class PortSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(PortSettingsTest, ParsesOnlyWhatThePortUnderstands) {
    const SettingsCase& c = GetParam();
    const auto parsed = ParsePortSettings(QString::fromLatin1(c.text));
    // Must be a fatal check, because `parsed` is dereferenced below only when a value is expected.
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (!c.valid)
        return;
    EXPECT_EQ(parsed->baudRate, c.baud);
    EXPECT_EQ(parsed->parity, c.parity);
    // Every accepted text has 8 data bits, and the case with 7 is rejected.
    EXPECT_EQ(parsed->dataBits, QSerialPort::Data8);
    EXPECT_EQ(parsed->stopBits, c.stopBits);
}

// The table shows that lower-case parity letters and spaces around fields are accepted. It also
// shows what is refused: an unknown parity letter, 7 data bits, stop bits of 3 or 1.5, a baud rate
// that is non-numeric, zero, negative, split by a space or 99999999, three or five fields, an
// empty text and non-Latin text.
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

// --- The port on a pseudo-terminal (what every port does: SerialPortContractTest) ----------

constexpr int AliasNumber = 747;

// A pseudo-terminal listed as COM747.
class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.IsValid());
        ASSERT_TRUE(folder.IsValid());
        // A fatal failure in SetUp skips the test body. The COM747 link in the folder that
        // MV47_PORT_DIR names is what lets PortAddress::Local(747) reach the terminal.
        ASSERT_TRUE(
            folder.AddLink(QStringLiteral("COM%1").arg(AliasNumber), device.TerminalPath()));
    }

    // Members are built in declaration order and destroyed in reverse. So the port closes before
    // the alias folder and the terminal go away.
    PseudoTerminal device;
    PortAliasFolder folder;
    QtSerialPort port;
};

TEST_F(QtSerialPortTest, APortHeldOpenCannotBeOpenedTwice) {
    ASSERT_TRUE(port.Open(PortAddress::Local(AliasNumber), QStringLiteral("9600,N,8,1")));
    QtSerialPort other;
    // A second port object cannot open the address while the first holds it.
    EXPECT_FALSE(other.Open(PortAddress::Local(AliasNumber), QStringLiteral("9600,N,8,1")));

    port.Close();
    // Close releases the hold, so the same second object now opens.
    EXPECT_TRUE(other.Open(PortAddress::Local(AliasNumber), QStringLiteral("9600,N,8,1")));
}

} // namespace
} // namespace mv47
