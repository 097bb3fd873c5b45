/*
 * Checks how write commands carry their value: MakeWriteCommand builds a frame for a parameter
 * identifier and a value text, and the bytes from ValueStart on are compared as spaced hex. One
 * table checks that the display text and the decimal value text of each identifier give the same
 * bytes; another checks the fallbacks for values that do not convert. The remaining tests cover
 * the frame buffer limit, EncodeValue writing near the end of the buffer, and ParseDottedIp on its
 * own.
 */
#include "ProtocolTestSupport.h"
#include "protocol/ValueCodec.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The value bytes a write of `paramId` carries (frame positions 12 on).
std::string ValueBytes(const QString& paramId, const QString& valueText) {
    // Drops the frame header so only the value remains. An empty result means the write carries no
    // value bytes, since a frame that does not fit also yields an empty Bytes().
    return SpacedHex(MakeWriteCommand(paramId, valueText).Bytes().mid(ValueStart));
}

// One row per identifier: the display text (as the store and Set all hold it) and the decimal
// value text (as the other pages and the wizard hand it in) must give the same bytes.
struct EncodeCase {
    // Identifier as six hex characters; lookup is case sensitive, as the 00080e fallback row
    // shows.
    const char* paramId;
    QString displayText;
    QString valueText;
    // Expected value bytes as spaced hex; empty when nothing is encoded.
    const char* bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.paramId << " " << c.displayText.toStdString() << " / " << c.valueText.toStdString();
}

class EncodeEveryParameter : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeEveryParameter, BothValueTextsGiveTheSameBytes) {
    const EncodeCase& c = GetParam();
    EXPECT_EQ(ValueBytes(c.paramId, c.displayText), c.bytes);
    // A mismatch here means the two sources of a value would send different frames.
    EXPECT_EQ(ValueBytes(c.paramId, c.valueText), c.bytes);
}

// Worked rows: 200 gives C8, 10000 gives the big-endian word 27 10, and text is a length byte
// followed by its characters, so an empty domain is the single length byte 00. The serial setting
// is accepted with or without a comma after the baud. A phone number puts its first digit alone in
// the first byte and the rest as BCD pairs, so 13912345678 gives 01 39 12 34 56 78.
INSTANTIATE_TEST_SUITE_P(
    ParameterTable, EncodeEveryParameter,
    ::testing::Values(
        EncodeCase{"000000", "V1.0.2", "V1.0.2", ""}, // version is read only
        EncodeCase{"000450", u"开启"_s, "1", "01"}, EncodeCase{"000451", u"关闭"_s, "0", "00"},
        EncodeCase{"000452", "200", "200", "C8"}, EncodeCase{"000453", "0", "0", "00"},
        EncodeCase{"000454", "A1B2C3D4", "A1B2C3D4", "A1 B2 C3 D4"},
        EncodeCase{"000801", "UDP", "1", "01"},
        EncodeCase{"000802", "192.168.1.10", "192.168.1.10", "C0 A8 01 0A"},
        EncodeCase{"000803", "10000", "10000", "27 10"},
        EncodeCase{"000804", "abc", "abc", "03 61 62 63"},
        EncodeCase{"000805", u"主备通道"_s, "1", "01"},
        EncodeCase{"000806", "0.0.0.0", "0.0.0.0", "00 00 00 00"},
        EncodeCase{"000807", "2573", "2573", "0A 0D"}, EncodeCase{"000808", "", "", "00"},
        EncodeCase{"00080A", u"开启"_s, "1", "01"}, EncodeCase{"00080B", "3", "3", "03"},
        EncodeCase{"00080C", "255", "255", "FF"}, EncodeCase{"00080D", "10", "10", "0A"},
        EncodeCase{"00080E", "60", "60", "3C"}, EncodeCase{"000813", u"岚蔚"_s, "1", "01"},
        EncodeCase{"000D01", "65535", "65535", "FF FF"}, EncodeCase{"000D02", "1", "1", "00 01"},
        EncodeCase{"000D03", "0000012C", "0000012C", "00 00 01 2C"},
        EncodeCase{"000E00", "115200E,8,2", "115200,E,8,2", "07 0B"},
        EncodeCase{"000E01", u"开启"_s, "1", "01"}, EncodeCase{"000E02", "300", "300", "01 2C"},
        EncodeCase{"000F02", u"GPRS大包传输"_s, "3", "03"},
        EncodeCase{"000F03", "1234", "1234", "04 D2"}, EncodeCase{"000F04", "1", "1", "01"},
        EncodeCase{"000F05", "2", "2", "02"}, EncodeCase{"000F06", "9", "9", "09"},
        EncodeCase{"000F07", "BCD", "2", "02"},
        EncodeCase{"000F08", "13912345678", "13912345678", "01 39 12 34 56 78"},
        EncodeCase{"000F09", u"关闭"_s, "0", "00"}, EncodeCase{"000F0A", u"开启"_s, "1", "01"},
        EncodeCase{"000F0B", u"关闭"_s, "0", "00"}, EncodeCase{"000F0C", u"开启"_s, "1", "01"}));

// Values that do not convert, and texts at the edges of their kind.
struct FallbackCase {
    const char* what;
    const char* paramId;
    QString valueText;
    const char* bytes;
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << c.what;
}

class EncodeFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(EncodeFallback, GivesTheExpectedBytes) {
    const FallbackCase& c = GetParam();
    EXPECT_EQ(ValueBytes(c.paramId, c.valueText), c.bytes);
}

// A byte or word that does not convert becomes zeros of its full width, while a bad address sends
// no bytes at all. Text characters above Latin-1 become 0, and a character outside the BMP counts
// as one. Hex is read in pairs with a lone last digit dropped. A short phone number pads with 00
// up to six bytes. The serial setting's first byte is the format code and the second the baud
// code, and an unknown part is left out, so 009600X,8,1 sends only 06.
INSTANTIATE_TEST_SUITE_P(
    Values, EncodeFallback,
    ::testing::Values(
        FallbackCase{"byte above 255 is 0", "00080E", "256", "00"},
        FallbackCase{"empty byte is 0", "00080E", "", "00"},
        FallbackCase{"negative byte is 0", "00080E", "-1", "00"},
        FallbackCase{"byte that is no number is 0", "00080E", "1a", "00"},
        FallbackCase{"word above 65535 keeps its length", "000803", "65536", "00 00"},
        FallbackCase{"empty word keeps its length", "000803", "", "00 00"},
        FallbackCase{"word that is no number keeps its length", "000803", "port", "00 00"},
        FallbackCase{"only 开启 is on", "000451", u"开"_s, "00"},
        FallbackCase{"TCP is 0", "000801", "TCP", "00"},
        FallbackCase{"network mode other text is TCP", "000801", "udp", "00"},
        FallbackCase{"single channel is 0", "000805", u"单通道"_s, "00"},
        FallbackCase{"own server is 0", "000813", u"自建"_s, "00"},
        FallbackCase{"public server 1 is written as 0", "000813", u"MV47服务器"_s, "00"},
        FallbackCase{"format transfer is 2", "000F02", u"GPRS格式传输"_s, "02"},
        FallbackCase{"fixed transparent is 9", "000F02", u"GPRS透明固定"_s, "09"},
        FallbackCase{"unknown mode name is 0", "000F02", u"透明"_s, "00"},
        FallbackCase{"code above 255 is 0", "000F02", "256", "00"},
        FallbackCase{"address with three parts sends nothing", "000802", "1.2.3", ""},
        FallbackCase{"address part above 255 sends nothing", "000802", "1.2.3.256", ""},
        FallbackCase{"address with five parts sends nothing", "000802", "1.2.3.4.5", ""},
        FallbackCase{"empty address sends nothing", "000806", "", ""},
        FallbackCase{"Chinese characters are 0", "000804", u"中a文"_s, "03 00 61 00"},
        FallbackCase{"Latin-1 character is its code", "000804", u"é"_s, "01 E9"},
        FallbackCase{"character outside the BMP is one 0", "000808", u"\U0001D11E"_s, "01 00"},
        FallbackCase{"last single hex digit dropped", "000454", "ABC", "AB"},
        FallbackCase{"lower-case hex digits", "000454", "a1b2", "A1 B2"},
        FallbackCase{"empty hex sends nothing", "000454", "", ""},
        FallbackCase{"hex pair that is no hex is 0", "000454", "GG12", "00 12"},
        FallbackCase{"short phone pads with 0", "000F08", "139", "01 39 00 00 00 00"},
        FallbackCase{"lone last phone digit is its value", "000F08", "1391234567",
                     "01 39 12 34 56 07"},
        FallbackCase{"empty phone is six zeros", "000F08", "", "00 00 00 00 00 00"},
        FallbackCase{"unknown format leaves its byte out", "000E00", "009600X,8,1", "06"},
        FallbackCase{"unknown baud leaves its byte out", "000E00", "000300N,8,1", "00"},
        FallbackCase{"tenths are never written", "000000", "1", ""},
        FallbackCase{"lower-case identifier has no encoder", "00080e", "60", ""},
        FallbackCase{"item without encoder", "000809", "60", ""},
        FallbackCase{"identity status has no encoder", "000D04", "1", ""}));

// The 101-byte frame buffer holds a text of 88 characters; one more and the frame must not go.
TEST(EncodeTextLength, StopsAtTheEndOfTheFrameBuffer) {
    // With 88 characters, the 12 bytes before the value, one length byte and 88 characters make
    // exactly FrameBufferSize (101).
    const CommandFrame longest = MakeWriteCommand("000804", QString(88, u'x'));
    EXPECT_EQ(longest.count, FrameBufferSize);
    EXPECT_TRUE(longest.Fits());
    EXPECT_EQ(longest.buffer[ValueStart], 88);
    EXPECT_EQ(longest.buffer[FrameBufferSize - 1], 'x');

    const CommandFrame tooLong = MakeWriteCommand("000804", QString(89, u'x'));
    // One character more counts 102; Fits() is false and Bytes() returns nothing rather than a cut
    // frame.
    EXPECT_EQ(tooLong.count, FrameBufferSize + 1);
    EXPECT_FALSE(tooLong.Fits());
    EXPECT_TRUE(tooLong.Bytes().isEmpty());
}

TEST(EncodeTextLength, PositionPastTheBufferIsCountedNotWritten) {
    // Filled with 0xEE so any byte EncodeValue writes stands out.
    FrameBuffer buffer{};
    buffer.fill(0xEE);
    // Starting at 99, the length byte 3 goes to 99 and 'a' to 100. The characters b and c fall
    // past the buffer and are only counted, giving 99 + 4 = 103, and the untouched buffer[0] shows
    // nothing wraps around.
    EXPECT_EQ(EncodeValue("000804", "abc", buffer, FrameBufferSize - 2), FrameBufferSize + 2);
    EXPECT_EQ(buffer[FrameBufferSize - 2], 3);
    EXPECT_EQ(buffer[FrameBufferSize - 1], 'a');
    EXPECT_EQ(buffer[0], 0xEE);
}

struct DottedCase {
    const char* text;
    // nullopt when the text is rejected.
    std::optional<std::array<quint8, 4>> address;
};

void PrintTo(const DottedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseDottedIpTable : public ::testing::TestWithParam<DottedCase> {};

TEST_P(ParseDottedIpTable, SplitsAtTheFirstThreeDots) {
    EXPECT_EQ(ParseDottedIp(GetParam().text), GetParam().address);
}

using Ip = std::array<quint8, 4>;
// Accepted only as exactly four non-empty decimal parts, each 0 to 255. A trailing dot, an empty
// part, a fifth part, a minus sign, letters and the empty text are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDottedIpTable,
    ::testing::Values(DottedCase{"192.168.1.10", Ip{192, 168, 1, 10}},
                      DottedCase{"0.0.0.0", Ip{0, 0, 0, 0}},
                      DottedCase{"255.255.255.255", Ip{255, 255, 255, 255}},
                      DottedCase{"256.1.1.1", std::nullopt}, DottedCase{"1.2.3", std::nullopt},
                      DottedCase{"1.2.3.", std::nullopt}, DottedCase{"1..2.3", std::nullopt},
                      DottedCase{"1.2.3.4.5", std::nullopt}, DottedCase{"1.2.3.-4", std::nullopt},
                      DottedCase{"", std::nullopt}, DottedCase{"a.b.c.d", std::nullopt}));

} // namespace
} // namespace mv47::test
