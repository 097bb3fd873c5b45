/*
 * Tests of serial port naming and listing. NameSystemPorts gives each device path a COM number
 * from its device name alone: ttyS, ttyUSB and ttyACM numbered 0 to 31 map to fixed ranges, and
 * other devices take numbers from 97 upward in natural order. ListSerialPorts lists links from an
 * alias folder after the system's ports. DevicePathFor resolves a COM address to its device path,
 * or to an empty string when no listed port has that number.
 */
#include "platform/PortNames.h"

#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <QFile>

namespace mv47 {
namespace {

using test::PortAliasFolder;
using test::PseudoTerminal;

QStringList NamesOf(const QList<PortEntry>& entries) {
    QStringList names;
    for (const PortEntry& entry : entries)
        names << entry.address.Name() + QLatin1Char('=') + entry.devicePath;
    return names;
}

struct NamingCase {
    const char* label;
    QStringList devicePaths;
    QStringList expected; // name=device, in listing order

    friend void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.label; }
};

class PortNamingTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(PortNamingTest, NamesFollowTheDeviceNameOnly) {
    const NamingCase& c = GetParam();
    // ttyS1 becomes COM2 (1 + 1), ttyUSB3 becomes COM36 (33 + 3) and ttyACM31 becomes COM96 (65 +
    // 31).
    EXPECT_EQ(NamesOf(NameSystemPorts(c.devicePaths)), c.expected);

    // The same devices found in the opposite order get the same names.
    QStringList reversed(c.devicePaths.rbegin(), c.devicePaths.rend());
    // Reversing the input checks that the numbers come from the names, not from the order the
    // devices were found in.
    EXPECT_EQ(NamesOf(NameSystemPorts(reversed)), c.expected);
}

// A leading zero or a number above 31 takes a device out of the fixed ranges, so ttyS01, ttyS32
// and ttyUSB32 join the others; natural order puts ttyAMA2 before ttyAMA10, and a path given twice
// is named once.
INSTANTIATE_TEST_SUITE_P(
    Rule, PortNamingTest,
    ::testing::Values(NamingCase{"none", {}, {}},
                      NamingCase{"builtIn",
                                 {"/dev/ttyS1", "/dev/ttyS0", "/dev/ttyS31"},
                                 {"COM1=/dev/ttyS0", "COM2=/dev/ttyS1", "COM32=/dev/ttyS31"}},
                      NamingCase{"adapters",
                                 {"/dev/ttyACM0", "/dev/ttyUSB3", "/dev/ttyUSB0", "/dev/ttyACM31"},
                                 {"COM33=/dev/ttyUSB0", "COM36=/dev/ttyUSB3", "COM65=/dev/ttyACM0",
                                  "COM96=/dev/ttyACM31"}},
                      NamingCase{"othersInNaturalOrder",
                                 {"/dev/ttyAMA10", "/dev/ttyS0", "/dev/ttyAMA2", "/dev/rfcomm0"},
                                 {"COM1=/dev/ttyS0", "COM97=/dev/rfcomm0", "COM98=/dev/ttyAMA2",
                                  "COM99=/dev/ttyAMA10"}},
                      NamingCase{"beyondTheFixedRanges",
                                 {"/dev/ttyS32", "/dev/ttyUSB32", "/dev/ttyS01", "/dev/ttyUSB1"},
                                 {"COM34=/dev/ttyUSB1", "COM97=/dev/ttyS01", "COM98=/dev/ttyS32",
                                  "COM99=/dev/ttyUSB32"}},
                      NamingCase{"duplicates", {"/dev/ttyS0", "/dev/ttyS0"}, {"COM1=/dev/ttyS0"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PortNamingTest, NumbersStopAtThreeDigits) {
    QStringList many;
    for (int i = 0; i < 950; ++i)
        many << QStringLiteral("/dev/ttyX%1").arg(i);
    const QList<PortEntry> named = NameSystemPorts(many);
    // 950 devices outside the fixed ranges share COM97 to COM999, which is 903 numbers; the
    // remaining 47 are not listed.
    ASSERT_EQ(named.size(), 999 - 97 + 1);
    EXPECT_EQ(named.last().address.Name(), QStringLiteral("COM999"));
}

// The alias folder: links to terminals are listed after the system's ports, in ascending number;
// anything else in the folder is not a port.
TEST(PortAliasTest, LinksToTerminalsAreListedAfterTheSystemPorts) {
    PseudoTerminal first;
    PseudoTerminal second;
    ASSERT_TRUE(first.IsValid() && second.IsValid());
    const QList<PortEntry> systemPorts = ListSerialPorts();

    PortAliasFolder folder;
    ASSERT_TRUE(folder.IsValid());
    // An ordinary file in the folder, which must not be listed as a port.
    QFile plain(folder.FilePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM712"), second.TerminalPath()));
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM707"), first.TerminalPath()));
    // Of the links, only COM707 and COM712 are listed: COM703 points at a plain file, COM704 at
    // nothing, COM0705 has a leading zero, ttyCOM706 does not start with COM, and COM1000 has four
    // digits.
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM703"), plain.fileName()));
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM704"), folder.FilePath("missing")));
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM0705"), first.TerminalPath()));
    ASSERT_TRUE(folder.AddLink(QStringLiteral("ttyCOM706"), first.TerminalPath()));
    ASSERT_TRUE(folder.AddLink(QStringLiteral("COM1000"), first.TerminalPath()));

    const QList<PortEntry> listed = ListSerialPorts();

    ASSERT_EQ(listed.size(), systemPorts.size() + 2);
    EXPECT_EQ(NamesOf(listed.mid(0, systemPorts.size())), NamesOf(systemPorts));
    // Aliases follow the system ports in ascending number, whatever order the links were made in.
    EXPECT_EQ(NamesOf(listed.mid(systemPorts.size())),
              (QStringList{"COM707=" + first.TerminalPath(), "COM712=" + second.TerminalPath()}));
    EXPECT_EQ(listed.last().address, PortAddress::Local(712));
    EXPECT_EQ(DevicePathFor(PortAddress::Local(707)), first.TerminalPath());
    // A link that leads to no terminal resolves to no device.
    EXPECT_EQ(DevicePathFor(PortAddress::Local(703)), QString());
    EXPECT_EQ(DevicePathFor(PortAddress::Local(704)), QString());
}

TEST(PortAliasTest, AnAliasReplacesTheSystemPortOfItsNumber) {
    const QList<PortEntry> systemPorts = ListSerialPorts();
    if (systemPorts.isEmpty())
        GTEST_SKIP() << "this machine lists no serial port";
    PseudoTerminal terminal;
    PortAliasFolder folder;
    ASSERT_TRUE(terminal.IsValid() && folder.IsValid());
    // The alias takes the number of a real system port.
    const PortEntry taken = systemPorts.first();
    ASSERT_TRUE(folder.AddLink(taken.address.Name(), terminal.TerminalPath()));

    const QList<PortEntry> listed = ListSerialPorts();

    // The count stays the same: the system entry of that number drops out and the alias appears
    // last, with the terminal's path.
    ASSERT_EQ(listed.size(), systemPorts.size());
    EXPECT_EQ(listed.last().address, taken.address);
    EXPECT_EQ(listed.last().devicePath, terminal.TerminalPath());
    EXPECT_EQ(DevicePathFor(taken.address), terminal.TerminalPath());
}

TEST(PortAliasTest, WithoutTheFolderVariableOnlySystemPortsAreListed) {
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.IsValid());
    QList<PortEntry> withAlias;
    {
        PortAliasFolder folder;
        ASSERT_TRUE(folder.AddLink(QStringLiteral("COM707"), terminal.TerminalPath()));
        withAlias = ListSerialPorts();
    }
    // Once the folder object is gone, its alias is no longer listed or resolved.
    const QList<PortEntry> listed = ListSerialPorts();
    EXPECT_EQ(listed.size(), withAlias.size() - 1);
    EXPECT_EQ(DevicePathFor(PortAddress::Local(707)), QString());
}

} // namespace
} // namespace mv47
