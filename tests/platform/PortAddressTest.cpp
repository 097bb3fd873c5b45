#include "platform/PortAddress.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

struct NameCase {
    const char* name;
    const char* address; // as the tool shows it
};

class PortAddressFromNameTest : public testing::TestWithParam<NameCase> {};

// The digits after COM give the number, so COM4x gives 4 and XCOM7 gives 7; no digits, or a number
// too large as in COM99999999999, gives COM0.
TEST_P(PortAddressFromNameTest, TakesTheDigitsAfterCom) {
    EXPECT_EQ(PortAddress::FromName(QString::fromLatin1(GetParam().name)).Name(),
              QString::fromLatin1(GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(Names, PortAddressFromNameTest,
                         testing::Values(NameCase{"COM3", "COM3"}, NameCase{"COM12", "COM12"},
                                         NameCase{"COM", "COM0"}, NameCase{"", "COM0"},
                                         NameCase{"ttyS0", "COM0"}, NameCase{"COM4x", "COM4"},
                                         NameCase{"XCOM7", "COM7"},
                                         NameCase{"COM99999999999", "COM0"}));

TEST(PortAddress, ComZeroNamesNoPortAndListsAsThreeDigits) {
    // Any number below one, such as -4, yields the same unset address as the default.
    EXPECT_FALSE(PortAddress().IsSet());
    EXPECT_FALSE(PortAddress::Local(-4).IsSet());
    EXPECT_EQ(PortAddress::Local(-4), PortAddress());
    EXPECT_TRUE(PortAddress::Local(1).IsSet());
    // List keys pad the number to three digits, so 45 lists as 045 and sorts in text order before
    // 712.
    EXPECT_EQ(PortAddress().ListKey(), "000");
    EXPECT_EQ(PortAddress::Local(45).ListKey(), "045");
    EXPECT_EQ(PortAddress::Local(712).ListKey(), "712");
    // As text COM10 sorts before COM9; ordering by number puts 9 first.
    EXPECT_LT(PortAddress::Local(9), PortAddress::Local(10)) << "by number, not by name";
}

struct NetworkCase {
    const char* text;
    const char* name; // as the tool shows it; nullptr: not a network address
};

class PortAddressNetworkTest : public testing::TestWithParam<NetworkCase> {};

TEST_P(PortAddressNetworkTest, ReadsSchemeHostAndPort) {
    const QString text = QString::fromLatin1(GetParam().text);
    const auto parsed = PortAddress::ParseNetwork(text);
    if (!GetParam().name) {
        EXPECT_FALSE(parsed.has_value());
        EXPECT_FALSE(PortAddress::FromName(text).IsNetwork());
        return;
    }
    ASSERT_TRUE(parsed.has_value());
    // The shown name has the scheme in lower case and surrounding spaces dropped, while the host
    // keeps its case and an IPv6 host keeps its brackets.
    EXPECT_EQ(parsed->Name(), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(PortAddress::FromName(text), *parsed);
    EXPECT_EQ(PortAddress::FromName(parsed->Name()), *parsed) << "the name reads back";
    EXPECT_TRUE(parsed->IsSet());
    EXPECT_EQ(parsed->ListKey(), parsed->Name());
}

// The port must be present and within 1 to 65535, only the rfc2217 and tcp schemes are read, an
// empty host or one with a space is refused, and a COM name is no network address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PortAddressNetworkTest,
    testing::Values(NetworkCase{"rfc2217://10.0.0.5:4001", "rfc2217://10.0.0.5:4001"},
                    NetworkCase{"TCP://Box-7.site.example:23", "tcp://Box-7.site.example:23"},
                    NetworkCase{" rfc2217://[fe80::1]:4001 ", "rfc2217://[fe80::1]:4001"},
                    NetworkCase{"tcp://host:65535", "tcp://host:65535"},
                    NetworkCase{"tcp://host:0", nullptr}, NetworkCase{"tcp://host:65536", nullptr},
                    NetworkCase{"tcp://host", nullptr}, NetworkCase{"telnet://host:23", nullptr},
                    NetworkCase{"rfc2217://:4001", nullptr},
                    NetworkCase{"rfc2217://a b:4001", nullptr}, NetworkCase{"COM3", nullptr}));

TEST(PortAddress, KindsAndHostsTellAddressesApart) {
    const auto rfc = *PortAddress::ParseNetwork(QStringLiteral("rfc2217://Host:4001"));
    // Host case is ignored when comparing even though the name keeps it; scheme and port both
    // count.
    EXPECT_EQ(rfc, *PortAddress::ParseNetwork(QStringLiteral("rfc2217://host:4001")));
    EXPECT_NE(rfc, *PortAddress::ParseNetwork(QStringLiteral("tcp://host:4001")));
    EXPECT_NE(rfc, *PortAddress::ParseNetwork(QStringLiteral("rfc2217://host:4002")));
    EXPECT_LT(PortAddress::Local(999), rfc) << "local ports list first";
}

} // namespace
} // namespace mv47
