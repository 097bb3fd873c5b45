/*
 * Exercises the simulator's ModuleModel in data mode, where bytes that are not commands come back
 * as an echo. The application mode held at 000F02 decides how the echo is framed. The passive flag
 * at 000E01 makes the module queue data until a poll for its passive address asks for it. Receive
 * returns what the module sends at once, and Exchange is used where an answer is expected.
 */
#include "SimTestBytes.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

// Both settings are one-byte values written through SetValue, the same store that command reads
// answer from.
ModuleModel DataModeModule(quint8 applicationMode, bool passive) {
    ModuleModel module;
    module.SetDataMode(true);
    module.SetValue(u"000F02", QByteArray(1, char(applicationMode)));
    module.SetValue(u"000E01", QByteArray(1, char(passive ? 1 : 0)));
    return module;
}

struct EchoCase {
    const char* name;
    quint8 mode;
    const char* sentHex;
    const char* echoHex; // empty: nothing comes back
};

class ActiveEcho : public ::testing::TestWithParam<EchoCase> {};

// What the console sends in each application mode comes back as the received-data display takes
// it apart: the mode header's fields, the length of the data actually carried, the data.
TEST_P(ActiveEcho, ComesBackInTheModesFraming) {
    const EchoCase& c = GetParam();
    ModuleModel module = DataModeModule(c.mode, false);
    EXPECT_EQ(Exchange(module, Hex(c.sentHex)), Hex(c.echoHex));
}

// In the large mode the length word at bytes 4 and 5 is rewritten to the data actually present and
// caps what is echoed: a declared 5 with two bytes comes back as 00 02 41 42, and a declared 1
// with two bytes as 00 01 41. A format header one byte short (seven of eight) gets no echo.
INSTANTIATE_TEST_SUITE_P(
    Modes, ActiveEcho,
    ::testing::Values(
        EchoCase{"GprsTransparent", 0, "31 32 33", "31 32 33"},
        EchoCase{"SmsTransparent", 4, "D9 01 02", "D9 01 02"},
        EchoCase{"GprsFormat", 2, "D8 01 01 2C 00 00 00 03 41 42 43",
                 "D8 01 01 2C 00 00 00 03 41 42 43"},
        EchoCase{"GprsFormatShortHeader", 2, "D8 01 01 2C 00 00 00", ""},
        EchoCase{"GprsLarge", 3, "D7 01 01 2C 00 03 41 42 43", "D7 01 01 2C 00 03 41 42 43"},
        EchoCase{"GprsLargeLengthBeyondData", 3, "D7 01 00 01 00 05 41 42",
                 "D7 01 00 01 00 02 41 42"},
        EchoCase{"GprsLargeLengthShortOfData", 3, "D7 01 00 01 00 01 41 42",
                 "D7 01 00 01 00 01 41"},
        EchoCase{"Sms7Bit", 5, "D9 01 01 39 12 34 56 78 00 02 41 42",
                 "D9 01 01 39 12 34 56 78 00 02 41 42"},
        EchoCase{"Sms8Bit", 5, "D8 01 01 39 12 34 56 78 00 01 41",
                 "D8 01 01 39 12 34 56 78 00 01 41"},
        EchoCase{"CoexistTransparentGprs", 6, "41 42", "41 42"},
        EchoCase{"CoexistTransparentSms", 6, "D9 01 01 39 12 34 56 78 00 01 41",
                 "D9 01 01 39 12 34 56 78 00 01 41"},
        EchoCase{"CoexistFormatGprs", 7, "D7 01 00 07 00 01 41", "D7 01 00 07 00 01 41"},
        EchoCase{"CoexistFormatSms", 7, "D8 01 01 39 12 34 56 78 00 01 41",
                 "D8 01 01 39 12 34 56 78 00 01 41"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PassiveCase {
    const char* name;
    quint8 mode;
    const char* sentHex;
    const char* pollAnswerHex;
};

class PassiveEcho : public ::testing::TestWithParam<PassiveCase> {};

// In passive mode data waits for the poll; the poll's answer has the five-byte passive header
// ('$', passive address, data length) in place of the six bytes the console sent.
TEST_P(PassiveEcho, WaitsForThePollAndComesBackBehindThePassiveHeader) {
    const PassiveCase& c = GetParam();
    ModuleModel module = DataModeModule(c.mode, true);
    // In passive mode the data frame draws no immediate reply; it is held for the poll.
    EXPECT_TRUE(module.Receive(Hex(c.sentHex)).isEmpty());
    // Polls address 00 01, the passive address the module has here before 000E02 is changed.
    EXPECT_EQ(Exchange(module, Hex("24 00 01 52")), Hex(c.pollAnswerHex));
    // With the queue empty, the poll still gets an answer: the passive header with length 00 00.
    EXPECT_EQ(Exchange(module, Hex("24 00 01 52")), Hex("24 00 01 00 00")) << "nothing left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PassiveEcho,
    ::testing::Values(PassiveCase{"Transparent", 0, "24 00 01 57 00 01 41", "24 00 01 00 01 41"},
                      PassiveCase{"GprsFormat", 2,
                                  "24 00 01 57 00 03 D8 01 01 2C 00 00 00 03 41 42 43",
                                  "24 00 01 00 03 D8 01 01 2C 00 00 00 03 41 42 43"},
                      PassiveCase{"Sms", 5, "24 00 01 57 00 01 D9 01 01 39 12 34 56 78 00 01 41",
                                  "24 00 01 00 01 D9 01 01 39 12 34 56 78 00 01 41"},
                      PassiveCase{"EmptyData", 0, "24 00 01 57 00 00", "24 00 01 00 00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PassiveEcho, AnswersOnlyItsOwnPassiveAddressAndKeepsDataInOrder) {
    ModuleModel module = DataModeModule(0, true);
    // Moves the passive address to 00 07, so data and polls for 00 01 no longer reach this
    // module's queue.
    module.SetValue(u"000E02", Hex("00 07"));
    EXPECT_TRUE(module.Receive(Hex("24 00 01 57 00 01 41")).isEmpty());
    EXPECT_TRUE(module.Receive(Hex("24 00 01 52")).isEmpty()) << "poll for another address";
    EXPECT_TRUE(module.Receive(Hex("31 32")).isEmpty()) << "no passive header";

    module.Receive(Hex("24 00 07 57 00 01 41"));
    module.Receive(Hex("24 00 07 57 00 01 42"));
    // Two frames queued for 00 07 come back one per poll, in the order they arrived.
    EXPECT_EQ(Exchange(module, Hex("24 00 07 52")), Hex("24 00 07 00 01 41"));
    EXPECT_EQ(Exchange(module, Hex("24 00 07 52")), Hex("24 00 07 00 01 42"));
}

TEST(DataMode, CommandsAreStillAnsweredAndDataIsIgnoredWhenSwitchedOff) {
    ModuleModel module = DataModeModule(0, false);
    // Command frames are still answered in data mode, here with the mode byte 00 set above.
    EXPECT_EQ(Exchange(module, ReadOf("000F02")), Frame("000F02", 3, Hex("00")));
    module.SetDataMode(false);
    // Once data mode is off, plain bytes get no reply.
    EXPECT_TRUE(module.Receive(Hex("31 32 33")).isEmpty());
}

} // namespace
} // namespace mv47::sim::test
