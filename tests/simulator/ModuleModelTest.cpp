/*
 * Drives ModuleModel directly with hand-built frames from SimTestBytes.h. Exchange joins the reply
 * chunks into the bytes a port would carry. It checks the factory answers to reads, and how each
 * value kind stores or refuses a write. It also checks which input is silently dropped, that
 * several commands in one buffer are answered in order, and the version-caption and factory-reset
 * commands. SetValue is the side door tests use to arrange values without frames.
 */
#include "SimTestBytes.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

TEST(ModuleModel, AnswersTheVersionReadWithSixCharactersInOneChunk) {
    ModuleModel module;
    // A read frame: marker, fixed word 00 04, identifier 000000, then command code 02.
    const Reply reply = module.Receive(Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 00 02"));
    ASSERT_EQ(reply.size(), 1);
    EXPECT_EQ(reply[0].delayMs, 0);
    // The answer repeats the header with code 03 and appends the six value characters, 18 bytes in
    // one undelayed chunk.
    EXPECT_EQ(reply[0].bytes, Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 00 03") + "MV4701");
}

struct FactoryValue {
    const char* id;
    const char* valueHex;
};

class ModuleFactoryValues : public ::testing::TestWithParam<FactoryValue> {};

TEST_P(ModuleFactoryValues, ReadAnswersCarryTheFactoryValue) {
    ModuleModel module;
    // Every read answers with code 3 followed by the identifier's factory bytes.
    EXPECT_EQ(Exchange(module, ReadOf(GetParam().id)),
              Frame(GetParam().id, 3, Hex(GetParam().valueHex)));
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, ModuleFactoryValues,
    ::testing::Values(FactoryValue{"000E00", "00 06"},       // N,8,1 at 9600
                      FactoryValue{"000F02", "00"},          // GPRS transparent
                      FactoryValue{"000D01", "12 34"},       // identity address 4660
                      FactoryValue{"000802", "00 00 00 00"}, // server IP 0.0.0.0
                      FactoryValue{"000803", "27 10"},       // port 10000
                      FactoryValue{"000804",
                                   "18 6D 76 34 37 2D 70 75 62 6C 69 63 31 2E 65 78 61 "
                                   "6D 70 6C 65 2E 63 6F 6D"}, // the maker's public server
                      FactoryValue{"000E01", "00"},            // active
                      FactoryValue{"000E02", "00 01"},         // passive address 1
                      FactoryValue{"000F08", "01 39 12 34 56 78"}));

struct WriteCase {
    const char* name;
    const char* id;
    const char* writtenHex;
    const char* readBackHex;
};

class ModuleWrites : public ::testing::TestWithParam<WriteCase> {};

// A write is answered with code 4 and no value, whether or not it was stored. The read-back shows
// what was actually kept.
TEST_P(ModuleWrites, AreAnsweredWithCodeFourAndReadBack) {
    const WriteCase& c = GetParam();
    ModuleModel module;
    EXPECT_EQ(Exchange(module, WriteOf(c.id, c.writtenHex)), Frame(c.id, 4));
    EXPECT_EQ(Exchange(module, ReadOf(c.id)), Frame(c.id, 3, Hex(c.readBackHex)));
}

// Text values start with a length byte: bytes beyond it are dropped, and too few bytes leave the
// old text. Hex-byte values are zero-padded to four bytes. Refused serial settings, and writes to
// read-only identifiers, keep the factory value. Unknown identifiers read back with no value
// bytes. The last argument names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Values, ModuleWrites,
    ::testing::Values(WriteCase{"Code", "000F02", "03", "03"},
                      WriteCase{"Word", "000803", "13 89", "13 89"},
                      WriteCase{"Text", "000804", "03 61 62 63", "03 61 62 63"},
                      WriteCase{"EmptyText", "000808", "00", "00"},
                      WriteCase{"TextTrailingBytesIgnored", "000804", "01 61 62", "01 61"},
                      WriteCase{"TextShorterThanItsLengthKeepsOld", "000804", "05 61",
                                "18 6D 76 34 37 2D 70 75 "
                                "62 6C 69 63 31 2E 65 78 61 6D 70 6C 65 2E 63 6F 6D"},
                      WriteCase{"HexBytesFewerThanFourArePadded", "000454", "12 34", "12 34 00 00"},
                      WriteCase{"HexBytesNoneClears", "000454", "", "00 00 00 00"},
                      WriteCase{"Dotted", "000806", "0A 01 02 03", "0A 01 02 03"},
                      WriteCase{"DottedWithoutBytesKeepsOld", "000802", "", "00 00 00 00"},
                      WriteCase{"Phone", "000F08", "01 38 00 11 22 33", "01 38 00 11 22 33"},
                      WriteCase{"SerialSetting", "000E00", "07 0B", "07 0B"},
                      WriteCase{"SerialSettingUnknownFormatKeepsOld", "000E00", "03 06", "00 06"},
                      WriteCase{"SerialSettingUnknownBaudKeepsOld", "000E00", "00 0C", "00 06"},
                      WriteCase{"SerialSettingOneByteKeepsOld", "000E00", "05", "00 06"},
                      WriteCase{"ReadOnlyVersionKeepsOld", "000000", "41 41 41 41 41 41",
                                "4D 56 34 37 30 31"},
                      WriteCase{"ReadOnlyInternalCodeKeepsOld", "000D02", "00 09", "00 01"},
                      WriteCase{"UnknownIdentifier", "000809", "01", ""},
                      WriteCase{"UnknownGroup", "010E00", "01", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleModel, IgnoresWhatIsNotAWholeCommand) {
    ModuleModel module;
    // One byte short of the smallest command frame.
    EXPECT_TRUE(module.Receive(Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 00")).isEmpty()) << "11 bytes";
    EXPECT_TRUE(module.Receive(Frame("000000", 5)).isEmpty()) << "command byte 5";
    // Code 3 is what the module sends, so receiving it is not a command.
    EXPECT_TRUE(module.Receive(Frame("000000", 3)).isEmpty()) << "an answer sent back";
    EXPECT_TRUE(module.Receive(Hex("4F 3F 2F 1F 5F 6F 00 05 00 00 00 02")).isEmpty())
        << "fixed word 00 05";
    // Stray bytes are dropped while the module is not in data mode.
    EXPECT_TRUE(module.Receive(Hex("31 32 33")).isEmpty()) << "user data outside data mode";
    EXPECT_TRUE(module.Receive({}).isEmpty());
}

TEST(ModuleModel, AnswersCommandsThatArriveTogetherInTurn) {
    ModuleModel module;
    const QByteArray both = WriteOf("000F02", "02") + ReadOf("000F02");
    // The write is applied before the read in the same buffer, so the read already sees 02.
    EXPECT_EQ(Exchange(module, both), Frame("000F02", 4) + Frame("000F02", 3, Hex("02")));
}

TEST(ModuleModel, AcceptsTheVersionCaptionCommandWithoutChangingAnything) {
    ModuleModel module;
    // Command 000004 with code 01 is answered with code 4 and leaves the version and reset count
    // untouched.
    EXPECT_EQ(Exchange(module, Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 04 01")), Frame("000004", 4));
    EXPECT_EQ(module.Value(u"000000"), QByteArray("MV4701"));
    EXPECT_EQ(module.FactoryResetCount(), 0);
}

TEST(ModuleModel, FactoryResetRestoresEveryValueAndTheSerialSetting) {
    ModuleModel module;
    Exchange(module, WriteOf("000F02", "03"));
    Exchange(module, WriteOf("000E00", "05 05"));
    Exchange(module, WriteOf("000804", "01 78"));
    // Makes sure the line really moved away from 9600, so the reset has something to restore.
    ASSERT_EQ(module.Line().baud, 4800);

    // Command 000020 with code 01 is the factory reset.
    EXPECT_EQ(Exchange(module, Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 20 01")), Frame("000020", 4));
    EXPECT_EQ(module.FactoryResetCount(), 1);
    EXPECT_EQ(module.Value(u"000F02"), Hex("00"));
    // 25 is the factory server value's full size, length byte included, so the one-character write
    // is undone.
    EXPECT_EQ(module.Value(u"000804").size(), 25);
    EXPECT_EQ(module.Line(), (LineSetting{9600, Parity::None, 8, 1}));
}

TEST(ModuleModel, SetValueArrangesOnlyWholeValuesOfKnownIdentifiers) {
    ModuleModel module;
    EXPECT_TRUE(module.SetValue(u"000E01", Hex("01")));
    EXPECT_EQ(module.Value(u"000E01"), Hex("01"));
    // Identifier lookup is case-sensitive.
    EXPECT_FALSE(module.SetValue(u"000e01", Hex("00"))) << "identifiers are upper-case";
    EXPECT_FALSE(module.SetValue(u"000809", Hex("00")));
    // A value is accepted only at its kind's exact size.
    EXPECT_FALSE(module.SetValue(u"000803", Hex("01"))) << "a word is two bytes";
    EXPECT_FALSE(module.SetValue(u"000E00", Hex("09 06"))) << "no format 9";
}

} // namespace
} // namespace mv47::sim::test
