/*
 * Pins the exact bytes of every command the tool sends: six marker bytes, the fixed word 00 04,
 * the group word, the item, then 02 for a read or 01 for a write, followed by any encoded value.
 * Each case builds its frame only when its test runs, and every case must also report Fits. Two
 * single tests show that the fixed word does not grow with the value and that BuildHeader keeps
 * only the low bits of group and item.
 */
#include "ProtocolTestSupport.h"
#include "protocol/ValueCodec.h"

#include <gtest/gtest.h>

#include <functional>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

struct FrameCase {
    const char* what;
    // A std::function, so lambdas and plain factory functions such as &MakeFactoryResetCommand fit
    // the same field.
    std::function<CommandFrame()> make;
    const char* bytes;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.what;
}

class CommandBytes : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CommandBytes, ExactFrame) {
    const CommandFrame frame = GetParam().make();
    // Fits is expected even for frames whose value failed to encode.
    EXPECT_TRUE(frame.Fits());
    EXPECT_EQ(SpacedHex(frame.Bytes()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, CommandBytes,
    ::testing::Values(FrameCase{"probe", [] { return MakeReadCommand("000000"); },
                                "4F 3F 2F 1F 5F 6F 00 04 00 00 00 02"},
                      FrameCase{"heartbeat", [] { return MakeReadCommand("00080E"); },
                                "4F 3F 2F 1F 5F 6F 00 04 00 08 0E 02"},
                      FrameCase{"loopback test", [] { return MakeReadCommand("000F0C"); },
                                "4F 3F 2F 1F 5F 6F 00 04 00 0F 0C 02"},
                      FrameCase{"group number", [] { return MakeReadCommand("000D03"); },
                                "4F 3F 2F 1F 5F 6F 00 04 00 0D 03 02"}));

INSTANTIATE_TEST_SUITE_P(
    Writes, CommandBytes,
    ::testing::Values(
        FrameCase{"application mode", [] { return MakeWriteCommand("000F02", u"GPRS大包传输"_s); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 0F 02 01 03"},
        FrameCase{"serial setting", [] { return MakeWriteCommand("000E00", "009600,N,8,1"); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 0E 00 01 00 06"},
        FrameCase{"passive address", [] { return MakeWriteCommand("000E02", "300"); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 0E 02 01 01 2C"},
        FrameCase{"main address", [] { return MakeWriteCommand("000802", "0.0.0.0"); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 08 02 01 00 00 00 00"},
        FrameCase{"address that does not parse", [] { return MakeWriteCommand("000802", "1.2"); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 08 02 01"},
        FrameCase{"identifier without encoder", [] { return MakeWriteCommand("000809", "1"); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 08 09 01"}));

// The status query ends in 02 like a read, the rest in 01; the 16-bit addresses go high byte
// first, so 0x1234 gives 12 34 and 65535 gives FF FF.
INSTANTIATE_TEST_SUITE_P(
    FixedCommands, CommandBytes,
    ::testing::Values(
        FrameCase{"factory reset", &MakeFactoryResetCommand, "4F 3F 2F 1F 5F 6F 00 04 00 00 20 01"},
        FrameCase{"version caption", &MakeVersionCaptionCommand,
                  "4F 3F 2F 1F 5F 6F 00 04 00 00 04 01"},
        FrameCase{"identity change request", &MakeIdentityChangeRequest,
                  "4F 3F 2F 1F 5F 6F 00 04 00 0D 06 01"},
        FrameCase{"identity status query", &MakeIdentityStatusQuery,
                  "4F 3F 2F 1F 5F 6F 00 04 00 0D 04 02"},
        FrameCase{"new identity address", [] { return MakeNewIdentityAddress(0x1234); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 0D 04 01 12 34"},
        FrameCase{"forced identity change", [] { return MakeForcedIdentityChange(65535); },
                  "4F 3F 2F 1F 5F 6F 00 04 00 0D 05 01 FF FF"}));

// The fixed word is not a length: a 30-character domain still carries 00 04.
TEST(CommandFrameLength, LongDomainKeepsTheFixedWord) {
    const QByteArray frame = MakeWriteCommand("000804", QString(30, u'a')).Bytes();
    // 12 header bytes, one length byte and 30 value bytes make 43.
    ASSERT_EQ(frame.size(), 12 + 1 + 30);
    // The length byte is 1E (30) while bytes 6 and 7 stay 00 04.
    EXPECT_EQ(SpacedHex(frame.left(13)), "4F 3F 2F 1F 5F 6F 00 04 00 08 04 01 1E");
    EXPECT_EQ(frame.mid(13), QByteArray(30, 'a'));
}

TEST(BuildHeader, TakesTheLowBitsOfGroupAndItem) {
    // Value-initialized, so the twelfth byte compares as 00.
    FrameBuffer buffer{};
    // Group 0x12345 keeps its low 16 bits, 23 45, and item 0x1FF its low 8, FF; the call returns
    // 11 here.
    EXPECT_EQ(BuildHeader(buffer, 0x12345, 0x1FF), 11);
    const QByteArray header(reinterpret_cast<const char*>(buffer.data()), 12);
    EXPECT_EQ(SpacedHex(header), "4F 3F 2F 1F 5F 6F 00 04 23 45 FF 00");
}

} // namespace
} // namespace mv47::test
