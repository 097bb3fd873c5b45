#include "platform/PortAddress.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

struct NameCase {
    const char* name;
    const char* address; // as the tool shows it
};

class PortAddressFromNameTest : public testing::TestWithParam<NameCase> {};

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
    EXPECT_FALSE(PortAddress().IsSet());
    EXPECT_FALSE(PortAddress::Local(-4).IsSet());
    EXPECT_EQ(PortAddress::Local(-4), PortAddress());
    EXPECT_TRUE(PortAddress::Local(1).IsSet());
    EXPECT_EQ(PortAddress().ListKey(), "000");
    EXPECT_EQ(PortAddress::Local(45).ListKey(), "045");
    EXPECT_EQ(PortAddress::Local(712).ListKey(), "712");
    EXPECT_LT(PortAddress::Local(9), PortAddress::Local(10)) << "by number, not by name";
}

} // namespace
} // namespace mv47
