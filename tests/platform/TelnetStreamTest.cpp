/*
 * Tests the telnet helpers: doubling byte 255 in data and inside COM-port option commands, and
 * TelnetDecoder. The decoder is fed pieces exactly as a connection cut them. It returns only data
 * bytes from each Feed and keeps negotiations and subnegotiations until they are taken. Its state
 * carries across Feed calls, so a command cut at any byte decodes as if it arrived whole.
 */
#include "platform/TelnetStream.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

using namespace telnet;

// Builds bytes from integers so that 255 and the protocol constants can be written as numbers.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

TEST(TelnetStream, EscapesTheCommandByteInDataAndInCommands) {
    // Each 255 is doubled: 1,255,2,255,255 becomes 1,255,255,2,255,255,255,255.
    EXPECT_EQ(EscapeTelnetData(Bytes({1, 255, 2, 255, 255})),
              Bytes({1, 255, 255, 2, 255, 255, 255, 255}));
    // 115200 baud is 00 01 C2 00; a rate with an FF byte is escaped inside the command.
    EXPECT_EQ(ComPortCommand(SetBaudRate, Bytes({0, 0, 0xFF, 0})),
              Bytes({Iac, Sb, ComPortOption, SetBaudRate, 0, 0, 0xFF, 0xFF, 0, Iac, Se}));
}

struct DecodeCase {
    const char* label;
    // The label also names each test instance, through the name generator at the end of the
    // instantiation.
    QList<QByteArray> pieces; // as the connection cut them
    QByteArray data;
    QList<TelnetNegotiation> negotiations;
    QList<QByteArray> subnegotiations;

    friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.label; }
};

class TelnetDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(TelnetDecodeTest, SeparatesDataFromCommandsHoweverCut) {
    const DecodeCase& c = GetParam();
    TelnetDecoder decoder;
    QByteArray data;
    for (const QByteArray& piece : c.pieces)
        data += decoder.Feed(piece);
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(decoder.TakeNegotiations(), c.negotiations);
    EXPECT_EQ(decoder.TakeSubnegotiations(), c.subnegotiations);
    // Taking empties the stored list, so a second take returns nothing.
    EXPECT_TRUE(decoder.TakeNegotiations().isEmpty()) << "taken once";
}

// Negotiations are recorded as verb and option, and a two-byte command such as 255,241 leaves no
// trace. A subnegotiation payload keeps its option byte first and undoes doubled 255s. A payload
// that never ends is kept only up to MaxSubnegotiation bytes, the option byte plus
// MaxSubnegotiation-1 'x', and data resumes after its closing bytes.
INSTANTIATE_TEST_SUITE_P(
    Streams, TelnetDecodeTest,
    testing::Values(
        DecodeCase{"PlainData", {Bytes({1, 2, 3})}, Bytes({1, 2, 3}), {}, {}},
        DecodeCase{"EscapedFF", {Bytes({1, Iac, Iac, 2})}, Bytes({1, 255, 2}), {}, {}},
        DecodeCase{
            "EscapeCutInTwo", {Bytes({1, Iac}), Bytes({Iac, 2})}, Bytes({1, 255, 2}), {}, {}},
        DecodeCase{"Negotiations",
                   {Bytes({Iac, Will, 3, 7, Iac, Do, ComPortOption, Iac, Dont, 1, 8})},
                   Bytes({7, 8}),
                   {{Will, 3}, {Do, ComPortOption}, {Dont, 1}},
                   {}},
        DecodeCase{"NegotiationCutAfterItsVerb",
                   {Bytes({Iac, Do}), Bytes({0, 5})},
                   Bytes({5}),
                   {{Do, 0}},
                   {}},
        DecodeCase{"OneByteCommandsVanish", {Bytes({9, Iac, 241, 10})}, Bytes({9, 10}), {}, {}},
        DecodeCase{
            "Subnegotiation",
            {Bytes({4, Iac, Sb, ComPortOption, 101, 0, 0, Iac, Iac, 0}), Bytes({Iac, Se, 6})},
            Bytes({4, 6}),
            {},
            {Bytes({ComPortOption, 101, 0, 0, 255, 0})}},
        DecodeCase{
            "EndlessSubnegotiationIsCut",
            {Bytes({Iac, Sb, ComPortOption}), QByteArray(1000, 'x'), Bytes({Iac, Se, 1})},
            Bytes({1}),
            {},
            {Bytes({ComPortOption}) + QByteArray(TelnetDecoder::MaxSubnegotiation - 1, 'x')}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace mv47
