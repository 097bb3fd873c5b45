/*
 * Table-driven checks for the hex, code page 936, UCS-2 and UTF-8 conversions in the GB2312,
 * Unicode and UTF8 namespaces. Most checks first fill the output argument with a sentinel:
 * Untouched for text, a single EE byte for byte arrays. On failure they then require the false
 * return and an unchanged sentinel. HexToAnsiText is the exception: it keeps what it decoded
 * before a bad pair. Byte arrays are compared as spaced hex strings and texts as UTF-8, so
 * failures print readable values. The PrintTo overloads name each parameter as input, then
 * expected result or "fails".
 */
#include "console/TextEncodings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace mv47 {
namespace {

using namespace Qt::Literals::StringLiterals;

// Sentinel written into each output before the call; a failing conversion must leave it as it is.
const QString Untouched = QStringLiteral("untouched");

// Converting to std::string makes EXPECT_EQ print the texts readably when they differ.
std::string Utf8(const QString& text) {
    return text.toStdString();
}
// Renders bytes as uppercase pairs split by blanks, e.g. 4F 3F becomes "4F 3F". Both sides of a
// comparison pass through it, so their spacing always matches.
std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toUpper().toStdString();
}
// Builds fixtures from hex literals, e.g. "00414E2D" gives the four bytes 00 41 4E 2D.
QByteArray Bytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

// One text in, one text out; nullopt when the conversion must fail and leave its output alone.
struct TextCase {
    QString input;
    std::optional<QString> expected;
};

// Found by gtest through argument-dependent lookup, so a failing case shows as e.g. "1G" -> fails
// instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.input) << "\" -> "
        << (c.expected ? '"' + Utf8(*c.expected) + '"' : std::string("fails"));
}

using TextConversion = bool (*)(QStringView, QString&);

// Shared by every conversion with the TextConversion signature. Success must write exactly the
// expected text; failure must return false and keep the sentinel.
void ExpectTextConversion(TextConversion convert, const TextCase& c) {
    QString out = Untouched;
    const bool ok = convert(c.input, out);
    if (c.expected) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(Utf8(out), Utf8(*c.expected));
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(Utf8(out), Utf8(Untouched));
    }
}

// ---- GB2312: hexadecimal notations ----

class NormalizeHexInputTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NormalizeHexInputTest, GroupsDigitsIntoByteHex) {
    ExpectTextConversion(GB2312::NormalizeHexInput, GetParam());
}

// Blanks and colons separate groups. Each group is cut into pairs from the left, and a lone last
// digit gets a leading zero: "12345" gives 12, 34, 5 and so "123405"; "1 2" gives "0102".
// Lowercase digits are upper-cased. Empty or separator-only input succeeds with an empty result.
// Tabs, commas, a fullwidth digit, letters past F and a NUL character all fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeHexInputTest,
    ::testing::Values(TextCase{u"4f 3F:2f"_s, u"4F3F2F"_s}, TextCase{u"A"_s, u"0A"_s},
                      TextCase{u""_s, u""_s}, TextCase{u"   "_s, u""_s}, TextCase{u": :"_s, u""_s},
                      TextCase{u"12345"_s, u"123405"_s}, TextCase{u"123"_s, u"1203"_s},
                      TextCase{u"12 3A:4"_s, u"123A04"_s}, TextCase{u"1 2"_s, u"0102"_s},
                      TextCase{u"1 "_s, u"01"_s}, TextCase{u"  ab  cd  "_s, u"ABCD"_s},
                      TextCase{u"1G"_s, std::nullopt}, TextCase{u"G"_s, std::nullopt},
                      TextCase{u"41\t42"_s, std::nullopt}, TextCase{u"41,42"_s, std::nullopt},
                      TextCase{u"4１"_s, std::nullopt},
                      TextCase{u"41 4"_s + QChar(u'\0'), std::nullopt}));

struct HexToBytesCase {
    QString hex;
    // Largest number of bytes the conversion may produce.
    qsizetype capacity;
    std::optional<QByteArray> expected;
};

void PrintTo(const HexToBytesCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.hex) << "\" into " << c.capacity << " -> "
        << (c.expected ? Hex(*c.expected) : std::string("fails"));
}

class HexToBytesTest : public ::testing::TestWithParam<HexToBytesCase> {};

TEST_P(HexToBytesTest, ConvertsPairsWithinCapacity) {
    const HexToBytesCase& c = GetParam();
    // A single EE byte acts as the byte-array sentinel, the counterpart of Untouched.
    const QByteArray untouched = Bytes("EE");
    QByteArray bytes = untouched;
    const bool ok = GB2312::HexToBytes(c.hex, bytes, c.capacity);
    EXPECT_EQ(ok, c.expected.has_value());
    EXPECT_EQ(Hex(bytes), Hex(c.expected.value_or(untouched)));
}

// Input must be an even run of hex digits with no blanks, so "4F3", "4F3G" and " 4F3" fail. "4F3F"
// makes two bytes, so capacity 2 passes while 1 fails. Capacity 0 rejects even one byte. Empty
// input succeeds with an empty array.
INSTANTIATE_TEST_SUITE_P(Cases, HexToBytesTest,
                         ::testing::Values(HexToBytesCase{u"4F3F"_s, 30001, Bytes("4F3F")},
                                           HexToBytesCase{u"00ff7f80"_s, 30001, Bytes("00FF7F80")},
                                           HexToBytesCase{u""_s, 30001, QByteArray()},
                                           HexToBytesCase{u"4F3"_s, 30001, std::nullopt},
                                           HexToBytesCase{u"4F3G"_s, 30001, std::nullopt},
                                           HexToBytesCase{u" 4F3"_s, 30001, std::nullopt},
                                           HexToBytesCase{u"4F3F"_s, 2, Bytes("4F3F")},
                                           HexToBytesCase{u"4F3F"_s, 1, std::nullopt},
                                           HexToBytesCase{u"4F"_s, 0, std::nullopt}));

TEST(HexToBytesCapacityTest, PayloadBufferTakesExactly30001Bytes) {
    constexpr qsizetype PayloadCapacity = 30001;
    QByteArray bytes;
    // 60002 'A' digits give exactly 30001 bytes of AA and succeed; the second call, one byte over,
    // must fail.
    EXPECT_TRUE(GB2312::HexToBytes(QString(2 * PayloadCapacity, u'A'), bytes, PayloadCapacity));
    EXPECT_EQ(bytes.size(), PayloadCapacity);
    EXPECT_FALSE(
        GB2312::HexToBytes(QString(2 * (PayloadCapacity + 1), u'A'), bytes, PayloadCapacity));
}

struct BytesToHexCase {
    QByteArray bytes;
    // Number of leading bytes to render; it may be smaller than the array.
    qsizetype count;
    std::optional<QString> expected;
};

void PrintTo(const BytesToHexCase& c, std::ostream* os) {
    *os << Hex(c.bytes) << " count " << c.count << " -> "
        << (c.expected ? Utf8(*c.expected) : std::string("fails"));
}

class BytesToHexTest : public ::testing::TestWithParam<BytesToHexCase> {};

TEST_P(BytesToHexTest, WritesUppercasePairsOfTheFirstBytes) {
    const BytesToHexCase& c = GetParam();
    QString hex = Untouched;
    EXPECT_EQ(GB2312::BytesToHex(c.bytes, c.count, hex), c.expected.has_value());
    EXPECT_EQ(Utf8(hex), Utf8(c.expected.value_or(Untouched)));
}

// Count 0 succeeds with an empty string. A count past the size (4 of 3 bytes) or a negative count
// fails and leaves the sentinel.
INSTANTIATE_TEST_SUITE_P(Cases, BytesToHexTest,
                         ::testing::Values(BytesToHexCase{Bytes("000AFF"), 3, u"000AFF"_s},
                                           BytesToHexCase{Bytes("000AFF"), 2, u"000A"_s},
                                           BytesToHexCase{Bytes("000AFF"), 0, u""_s},
                                           BytesToHexCase{Bytes("000AFF"), 4, std::nullopt},
                                           BytesToHexCase{Bytes("000AFF"), -1, std::nullopt}));

class SpaceHexPairsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SpaceHexPairsTest, SeparatesPairsByOneBlank) {
    ExpectTextConversion(GB2312::SpaceHexPairs, GetParam());
}

// Digits are passed through in pairs with one blank between them, and odd length or any non-hex
// digit fails. In "4f3f2f" only the first pair keeps its lowercase; "ZZ3F" fails on its first
// pair.
INSTANTIATE_TEST_SUITE_P(Cases, SpaceHexPairsTest,
                         ::testing::Values(TextCase{u"4F3F2F"_s, u"4F 3F 2F"_s},
                                           TextCase{u"4F"_s, u"4F"_s}, TextCase{u""_s, u""_s},
                                           TextCase{u"4f3f2f"_s, u"4f 3F 2F"_s},
                                           TextCase{u"4F3"_s, std::nullopt},
                                           TextCase{u"4F3G"_s, std::nullopt},
                                           TextCase{u"ZZ3F"_s, std::nullopt}));

// ---- GB2312: code page 936 text ----

class AnsiTextToHexTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnsiTextToHexTest, WritesCodePage936Bytes) {
    ExpectTextConversion(GB2312::AnsiTextToHex, GetParam());
}

// ASCII takes one byte and Chinese two. CR LF stays 0D0A, the euro sign is the single byte 80 and
// the fullwidth exclamation mark is A3A1. A character without a code page 936 mapping becomes 3F
// and the call still succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, AnsiTextToHexTest,
                         ::testing::Values(TextCase{u"A中"_s, u"41D6D0"_s}, TextCase{u""_s, u""_s},
                                           TextCase{u"\r\n"_s, u"0D0A"_s},
                                           TextCase{u"€"_s, u"80"_s}, TextCase{u"！"_s, u"A3A1"_s},
                                           TextCase{u"ŝ"_s, u"3F"_s}));

TEST(AnsiTextRoundTripTest, ToolTextsSurviveHexAndBack) {
    // Mixes Chinese, fullwidth punctuation, blanks and ASCII, as the tool's own messages do.
    const QString text = u"发送数据转换失败！ MV47 模块WEB红色灯亮"_s;
    QString hex;
    QString back;
    ASSERT_TRUE(GB2312::AnsiTextToHex(text, hex));
    ASSERT_TRUE(GB2312::HexToAnsiText(hex, back));
    EXPECT_EQ(Utf8(back), Utf8(text));
}

// Every code of the GB2312 area decodes to one character whose code page 936 bytes are that code.
TEST(GbCodeAreaTest, EveryGbCodeRoundTrips) {
    // Leads A1 to F7 and trails A1 to FE make 87 × 94 = 8178 codes. ASSERT stops at the first bad
    // code and prints it.
    for (int lead = 0xA1; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const QString code = GB2312::ByteHex(static_cast<quint8>(lead)) +
                                 GB2312::ByteHex(static_cast<quint8>(trail));
            QChar character;
            QString hex;
            ASSERT_TRUE(GB2312::GbCodeHexToChar(code, character)) << Utf8(code);
            // Encoding that single decoded character again must give back the same four digits.
            ASSERT_TRUE(GB2312::AnsiTextToHex(QStringView(&character, 1), hex));
            ASSERT_EQ(Utf8(hex), Utf8(code));
        }
    }
}

// HexToAnsiText keeps what it decoded before a bad pair, so its cases give the output after the
// call in every case.
struct HexToAnsiTextCase {
    QString hex;
    bool ok;
    QString text;
};

void PrintTo(const HexToAnsiTextCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.hex) << "\" -> " << (c.ok ? "" : "fails, ") << '"' << Utf8(c.text) << '"';
}

class HexToAnsiTextTest : public ::testing::TestWithParam<HexToAnsiTextCase> {};

TEST_P(HexToAnsiTextTest, DecodesPairsWhereverTheScanStands) {
    const HexToAnsiTextCase& c = GetParam();
    QString text = Untouched;
    EXPECT_EQ(GB2312::HexToAnsiText(c.hex, text), c.ok);
    EXPECT_EQ(Utf8(text), Utf8(c.text));
}

const QString Lone = QString(QChar(QChar::ReplacementCharacter));

// Pairs are read left to right, and a lead takes the next pair as its trail. "A1D6D0" therefore
// decodes A1D6 as one character and leaves D0 alone as a replacement character, as a trailing D6
// is in the second case. F8 and A1 each give a replacement, and 41 still gives A. FF gives the
// private-use U+F8F5. An odd digit count fails before writing anything. In the last case, "ZZ"
// fails after "A中" was written, and 42 is never read.
INSTANTIATE_TEST_SUITE_P(Cases, HexToAnsiTextTest,
                         ::testing::Values(HexToAnsiTextCase{u"41D6D0"_s, true, u"A中"_s},
                                           HexToAnsiTextCase{u"41D6D0D6"_s, true, u"A中"_s + Lone},
                                           HexToAnsiTextCase{u"A1D6D0"_s, true, u"≈"_s + Lone},
                                           HexToAnsiTextCase{u"d6d0"_s, true, u"中"_s},
                                           HexToAnsiTextCase{u"F8A141"_s, true,
                                                             Lone + Lone + u"A"_s},
                                           HexToAnsiTextCase{u"80FF"_s, true, u"€\uF8F5"_s},
                                           HexToAnsiTextCase{u""_s, true, u""_s},
                                           HexToAnsiTextCase{u"41D"_s, false, Untouched},
                                           HexToAnsiTextCase{u"41D6D0ZZ42"_s, false, u"A中"_s}));

class IsGbCodeHexTest : public ::testing::TestWithParam<std::pair<QString, bool>> {};

TEST_P(IsGbCodeHexTest, AcceptsLeadA1ToF7AndTrailA1ToFE) {
    EXPECT_EQ(GB2312::IsGbCodeHex(GetParam().first), GetParam().second) << Utf8(GetParam().first);
}

// True only for exactly four hex digits in either case, with the lead in A1–F7 and the trail in
// A1–FE.
INSTANTIATE_TEST_SUITE_P(Cases, IsGbCodeHexTest,
                         ::testing::Values(std::pair(u"A1A1"_s, true), std::pair(u"F7FE"_s, true),
                                           std::pair(u"d6d0"_s, true), std::pair(u"A0A1"_s, false),
                                           std::pair(u"F8A1"_s, false), std::pair(u"A1A0"_s, false),
                                           std::pair(u"A1FF"_s, false), std::pair(u"A1A"_s, false),
                                           std::pair(u"A1A1A1"_s, false),
                                           std::pair(u"ZZA1"_s, false)));

class IsOutsideLeadHexTest : public ::testing::TestWithParam<std::pair<QString, bool>> {};

TEST_P(IsOutsideLeadHexTest, IsTrueUpToA1AndFromF7) {
    EXPECT_EQ(GB2312::IsOutsideLeadHex(GetParam().first), GetParam().second)
        << Utf8(GetParam().first);
}

// True for exactly two hex digits at or below A1 or at or above F7, so A1 and F7 count while A2
// through F6 do not. Wrong length or non-hex digits give false.
INSTANTIATE_TEST_SUITE_P(Cases, IsOutsideLeadHexTest,
                         ::testing::Values(std::pair(u"00"_s, true), std::pair(u"A1"_s, true),
                                           std::pair(u"a2"_s, false), std::pair(u"F6"_s, false),
                                           std::pair(u"F7"_s, true), std::pair(u"FF"_s, true),
                                           std::pair(u"1"_s, false), std::pair(u"A1A1"_s, false),
                                           std::pair(u"ZZ"_s, false)));

// GbCodeHexToChar and ByteHexToChar: hex digits in, one character out.
struct CharCase {
    QString hex;
    std::optional<QChar> expected;
};

void PrintTo(const CharCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.hex) << "\" -> "
        << (c.expected ? Utf8(QString(*c.expected)) : std::string("fails"));
}

class GbCodeHexToCharTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(GbCodeHexToCharTest, DecodesOneGbCode) {
    // '?' serves as the sentinel; a failing decode must leave it in place.
    QChar character = u'?';
    EXPECT_EQ(GB2312::GbCodeHexToChar(GetParam().hex, character), GetParam().expected.has_value());
    EXPECT_EQ(character, GetParam().expected.value_or(u'?'));
}

// A1A1 decodes to the ideographic space U+3000. An ASCII pair like 4142 and a two-digit input are
// not GB codes and fail.
INSTANTIATE_TEST_SUITE_P(Cases, GbCodeHexToCharTest,
                         ::testing::Values(CharCase{u"D6D0"_s, QChar(u'中')},
                                           CharCase{u"A1A1"_s, QChar(u'\u3000')},
                                           CharCase{u"4142"_s, std::nullopt},
                                           CharCase{u"D6"_s, std::nullopt}));

class ByteHexToCharTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(ByteHexToCharTest, DecodesOneByte) {
    QChar character = u'?';
    EXPECT_EQ(GB2312::ByteHexToChar(GetParam().hex, character), GetParam().expected.has_value());
    EXPECT_EQ(character, GetParam().expected.value_or(u'?'));
}

// Takes exactly two hex digits as one code page 936 byte. The lead byte D6 alone still succeeds,
// giving the replacement character.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteHexToCharTest,
    ::testing::Values(CharCase{u"41"_s, QChar(u'A')}, CharCase{u"0a"_s, QChar(u'\n')},
                      CharCase{u"00"_s, QChar(u'\0')}, CharCase{u"80"_s, QChar(u'€')},
                      CharCase{u"D6"_s, QChar(QChar::ReplacementCharacter)},
                      CharCase{u"4"_s, std::nullopt}, CharCase{u"411"_s, std::nullopt},
                      CharCase{u"G1"_s, std::nullopt}));

class CharToByteHexTest
    : public ::testing::TestWithParam<std::pair<QChar, std::optional<QString>>> {};

TEST_P(CharToByteHexTest, WritesOneByteCodeWithoutLeadingZero) {
    QString hex = Untouched;
    const auto& [character, expected] = GetParam();
    EXPECT_EQ(GB2312::CharToByteHex(character, hex), expected.has_value());
    EXPECT_EQ(Utf8(hex), Utf8(expected.value_or(Untouched)));
}

// The hex has no leading zero, so '\n' gives "A" and not "0A". A character needing two bytes, like
// 中, fails and keeps the sentinel.
INSTANTIATE_TEST_SUITE_P(Cases, CharToByteHexTest,
                         ::testing::Values(std::pair(QChar(u'A'), std::optional(u"41"_s)),
                                           std::pair(QChar(u'\n'), std::optional(u"A"_s)),
                                           std::pair(QChar(u'€'), std::optional(u"80"_s)),
                                           std::pair(QChar(u'中'), std::optional<QString>())));

// ---- Unicode: UCS-2 bytes ----

struct Ucs2Case {
    QString text;
    std::optional<QByteArray> bytes;
};

void PrintTo(const Ucs2Case& c, std::ostream* os) {
    *os << '"' << Utf8(c.text) << "\" -> " << (c.bytes ? Hex(*c.bytes) : std::string("fails"));
}

class TextToUcs2BytesTest : public ::testing::TestWithParam<Ucs2Case> {};

TEST_P(TextToUcs2BytesTest, WritesTwoBytesPerCodeHighFirst) {
    const QByteArray untouched = Bytes("EE");
    QByteArray bytes = untouched;
    EXPECT_EQ(Unicode::TextToUcs2Bytes(GetParam().text, bytes), GetParam().bytes.has_value());
    EXPECT_EQ(Hex(bytes), Hex(GetParam().bytes.value_or(untouched)));
}

// Each UTF-16 unit becomes two bytes, high first, so a character beyond FFFF is written as its
// surrogate pair D83D DE00. Empty text fails and keeps EE.
INSTANTIATE_TEST_SUITE_P(Cases, TextToUcs2BytesTest,
                         ::testing::Values(Ucs2Case{u"A中"_s, Bytes("00414E2D")},
                                           Ucs2Case{u"\uFFFF"_s, Bytes("FFFF")},
                                           Ucs2Case{u"😀"_s, Bytes("D83DDE00")},
                                           Ucs2Case{u""_s, std::nullopt}));

struct Ucs2DecodeCase {
    QByteArray bytes;
    // Number of bytes to decode from the front of the array.
    qsizetype count;
    std::optional<QString> text;
};

void PrintTo(const Ucs2DecodeCase& c, std::ostream* os) {
    *os << Hex(c.bytes) << " count " << c.count << " -> "
        << (c.text ? '"' + Utf8(*c.text) + '"' : std::string("fails"));
}

class Ucs2BytesToTextTest : public ::testing::TestWithParam<Ucs2DecodeCase> {};

TEST_P(Ucs2BytesToTextTest, ReadsTwoBytesPerCodeHighFirst) {
    const Ucs2DecodeCase& c = GetParam();
    QString text = Untouched;
    EXPECT_EQ(Unicode::Ucs2BytesToText(c.bytes, c.count, text), c.text.has_value());
    EXPECT_EQ(Utf8(text), Utf8(c.text.value_or(Untouched)));
}

// The count must be even, above zero and within the array: 3, 0 and 6 of 4 bytes all fail. Count 2
// of "004100" reads only A and ignores the trailing 00.
INSTANTIATE_TEST_SUITE_P(Cases, Ucs2BytesToTextTest,
                         ::testing::Values(Ucs2DecodeCase{Bytes("00414E2D"), 4, u"A中"_s},
                                           Ucs2DecodeCase{Bytes("004100"), 2, u"A"_s},
                                           Ucs2DecodeCase{Bytes("00414E2D"), 3, std::nullopt},
                                           Ucs2DecodeCase{Bytes("00414E2D"), 0, std::nullopt},
                                           Ucs2DecodeCase{Bytes("00414E2D"), 6, std::nullopt}));

class HasWideCharTest : public ::testing::TestWithParam<std::pair<QString, bool>> {};

TEST_P(HasWideCharTest, CountsCodes0100To7FFF) {
    EXPECT_EQ(Unicode::HasWideChar(GetParam().first), GetParam().second);
}

// True only when some code lies in 0100–7FFF. U+00FF, U+8000 and the fullwidth exclamation mark
// U+FF01 do not count, and empty text gives false.
INSTANTIATE_TEST_SUITE_P(Cases, HasWideCharTest,
                         ::testing::Values(std::pair(u""_s, false),
                                           std::pair(u"ABC\u00FF"_s, false),
                                           std::pair(u"A\u0100"_s, true), std::pair(u"A中"_s, true),
                                           std::pair(u"\u7FFF"_s, true),
                                           std::pair(u"\u8000"_s, false),
                                           std::pair(u"！"_s, false)));

// ---- UTF8 ----

struct Utf8EncodeCase {
    QString text;
    qsizetype capacity;
    std::optional<QByteArray> bytes;
};

void PrintTo(const Utf8EncodeCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.text) << "\" into " << c.capacity << " -> "
        << (c.bytes ? Hex(*c.bytes) : std::string("fails"));
}

class TextToUtf8BytesTest : public ::testing::TestWithParam<Utf8EncodeCase> {};

TEST_P(TextToUtf8BytesTest, WritesUtf8WithoutTerminator) {
    const Utf8EncodeCase& c = GetParam();
    const QByteArray untouched = Bytes("EE");
    QByteArray bytes = untouched;
    EXPECT_EQ(UTF8::TextToUtf8Bytes(c.text, bytes, c.capacity), c.bytes.has_value());
    EXPECT_EQ(Hex(bytes), Hex(c.bytes.value_or(untouched)));
}

// "A中" needs 1 + 3 = 4 bytes and no terminator is counted, so capacity 4 passes and 3 fails. Empty
// text fails.
INSTANTIATE_TEST_SUITE_P(Cases, TextToUtf8BytesTest,
                         ::testing::Values(Utf8EncodeCase{u"A中"_s, 4, Bytes("41E4B8AD")},
                                           Utf8EncodeCase{u"A中"_s, 3, std::nullopt},
                                           Utf8EncodeCase{u""_s, 4, std::nullopt}));

class Utf8BytesToTextTest : public ::testing::TestWithParam<std::pair<QByteArray, QString>> {};

TEST_P(Utf8BytesToTextTest, DecodesTheWholeArray) {
    QString text = Untouched;
    EXPECT_TRUE(UTF8::Utf8BytesToText(GetParam().first, text));
    EXPECT_EQ(Utf8(text), Utf8(GetParam().second));
}

// An invalid byte such as FF decodes to U+FFFD and the call still succeeds. An empty array also
// succeeds but leaves the sentinel text in place.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8BytesToTextTest,
                         ::testing::Values(std::pair(Bytes("41E4B8AD"), u"A中"_s),
                                           std::pair(Bytes("41FF"), u"A\uFFFD"_s),
                                           std::pair(QByteArray(), Untouched)));

class EncodeUtf8CharTest : public ::testing::TestWithParam<std::pair<char16_t, QByteArray>> {};

TEST_P(EncodeUtf8CharTest, UsesOneTwoOrThreeBytes) {
    EXPECT_EQ(Hex(UTF8::EncodeUtf8Char(GetParam().first)), Hex(GetParam().second));
}

// Cases at each length boundary: 7F is the last one-byte code, 80 the first two-byte, 07FF the
// last two-byte and 0800 the first three-byte. A lone surrogate D800 is written as three bytes
// like any other code.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EncodeUtf8CharTest,
    ::testing::Values(std::pair(u'\0', Bytes("00")), std::pair(u'\x7F', Bytes("7F")),
                      std::pair(u'\x80', Bytes("C280")), std::pair(u'\u07FF', Bytes("DFBF")),
                      std::pair(u'\u0800', Bytes("E0A080")), std::pair(u'中', Bytes("E4B8AD")),
                      std::pair(u'\uFFFF', Bytes("EFBFBF")),
                      std::pair(u'\xD800', Bytes("EDA080"))));

TEST(EncodeUtf8CharAgreementTest, MatchesTheStandardEncoderOutsideSurrogates) {
    for (int code = 0; code <= 0xFFFF; ++code) {
        // The standard encoder treats a lone surrogate differently, so only non-surrogate codes
        // are compared; surrogates are pinned by the D800 case above.
        if (QChar::isSurrogate(code)) {
            continue;
        }
        const QChar character(static_cast<char16_t>(code));
        ASSERT_EQ(Hex(UTF8::EncodeUtf8Char(static_cast<char16_t>(code))),
                  Hex(QString(character).toUtf8()))
            << code;
    }
}

} // namespace
} // namespace mv47
