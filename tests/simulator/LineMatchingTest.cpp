/*
 * Checks when the simulated module hears a serial line. A fresh ModuleModel accepts only its
 * factory 9600 baud, no parity, one stop bit. Writing the serial-setting value, or calling
 * SetLine, changes which lines it accepts. ParseLineSettings turns the "baud,parity,data,stop"
 * text a port is opened with into a LineSetting and refuses malformed text.
 */
#include "SimTestBytes.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

struct MatchCase {
    int baud;
    Parity parity;
    int stopBits;
    bool reaches;
};

class LineMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LineMatching, FactoryModuleHearsOnly9600N81AsFarAsTheLineShows) {
    const MatchCase& c = GetParam();
    // Each case builds a fresh model, so only the factory line applies. With Parity::NotCarried,
    // parity drops out of the comparison and only baud and stop bits decide: 9600 with one stop
    // bit passes, two stop bits do not.
    EXPECT_EQ(ModuleModel().Accepts(c.baud, c.parity, c.stopBits), c.reaches);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineMatching,
                         ::testing::Values(MatchCase{9600, Parity::None, 1, true},
                                           MatchCase{4800, Parity::None, 1, false},
                                           MatchCase{19200, Parity::None, 1, false},
                                           MatchCase{9600, Parity::Even, 1, false},
                                           MatchCase{9600, Parity::None, 2, false},
                                           MatchCase{9600, Parity::NotCarried, 1, true},
                                           MatchCase{9600, Parity::NotCarried, 2, false}));

TEST(LineMatching, WrittenSerialSettingRulesLaterFrames) {
    ModuleModel module;
    EXPECT_EQ(Exchange(module, WriteOf("000E00", "06 08")), Frame("000E00", 4));
    // The two written bytes must switch the model's line to exactly what Line() reports.
    EXPECT_EQ(module.Line(), (LineSetting{19200, Parity::Odd, 8, 2}));
    EXPECT_TRUE(module.Accepts(19200, Parity::Odd, 2));
    EXPECT_FALSE(module.Accepts(9600, Parity::None, 1));
    // Only the LineSetting overload compares data bits; the three-argument form has none to
    // compare.
    EXPECT_FALSE(module.Accepts(LineSetting{19200, Parity::Odd, 7, 2})) << "seven data bits";

    EXPECT_TRUE(module.SetLine(LineSetting{115200, Parity::Even, 8, 1}));
    // Goes the other way: a line set directly shows up as the stored serial-setting value.
    EXPECT_EQ(module.Value(u"000E00"), Hex("02 0B"));
    // A baud rate outside the module's known set is refused.
    EXPECT_FALSE(module.SetLine(LineSetting{14401, Parity::None, 8, 1}));
}

TEST(LineSettingsText, ParsesWhatThePortIsOpenedWith) {
    EXPECT_EQ(ParseLineSettings(QStringLiteral("9600,N,8,1")),
              (LineSetting{9600, Parity::None, 8, 1}));
    // The parity letter is accepted in lower case.
    EXPECT_EQ(ParseLineSettings(QStringLiteral("14400,o,8,2")),
              (LineSetting{14400, Parity::Odd, 8, 2}));
    EXPECT_EQ(ParseLineSettings(QStringLiteral("1200,E,7,1")),
              (LineSetting{1200, Parity::Even, 7, 1}));
    // Covers empty text, too few or too many fields, a non-numeric or zero baud, an unknown parity
    // letter, nine data bits and three stop bits.
    for (const char* bad : {"", "9600", "9600,N,8", "x,N,8,1", "9600,X,8,1", "9600,N,8,3",
                            "0,N,8,1", "9600,N,9,1", "9600,N,8,1,1"})
        EXPECT_FALSE(ParseLineSettings(QString::fromLatin1(bad))) << bad;
}

} // namespace
} // namespace mv47::sim::test
