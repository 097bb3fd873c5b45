/*
 * Tests IniDocument, which parses a profile file's code page 936 bytes, reads values by section
 * and key, edits them and serialises the result. The reading cases pin the profile rules for case,
 * blanks, quotes, duplicates and line ends, and compare Value with the section-wide Values;
 * further cases check the 250-byte cut, byte-exact serialising of an unedited file, and edits that
 * touch only the changed key. Test texts are written as QString and converted with Gbk before
 * parsing.
 */
#include "files/IniDocument.h"
#include "core/Gbk.h"

#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace mv47 {
namespace {

using test::Gbk;

// Encodes the text in code page 936 first, since Parse takes the file's bytes.
IniDocument Parse(const QString& text) {
    return IniDocument::Parse(Gbk(text));
}

struct ReadCase {
    const char* name;
    QString file; // the file's text before conversion to code page 936
    QString key;
    // nullopt means the key is not found; an empty string means it is present with an empty value.
    std::optional<QString> expected;
};

class IniReading : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReading, FollowsTheProfileRules) {
    const ReadCase& c = GetParam();
    const IniDocument document = Parse(c.file);
    EXPECT_EQ(document.Value(QStringLiteral("MV47"), c.key), c.expected);

    // The one-pass read of a whole section agrees with the key-by-key read.
    const auto values = document.Values(QStringLiteral("MV47"));
    // The keys of Values are case-folded, so the lookup folds the key too.
    const auto found = values.constFind(c.key.toCaseFolded());
    EXPECT_EQ(found == values.cend() ? std::nullopt : std::optional(*found), c.expected);
}

const QString Five = QStringLiteral("5");

// The first matching section and the first matching key win; quotes are removed only as one outer
// pair of the same kind after trimming, and a lone CR ends a line just as LF does.
INSTANTIATE_TEST_SUITE_P(
    Profile, IniReading,
    testing::Values(
        ReadCase{"Plain", QStringLiteral("[MV47]\r\n5=abc\r\n"), Five, QStringLiteral("abc")},
        ReadCase{"SectionCase", QStringLiteral("[mv47]\n5=abc"), Five, QStringLiteral("abc")},
        ReadCase{"SectionBlanks", QStringLiteral("  [ MV47 ]\n5=abc\n"), Five,
                 QStringLiteral("abc")},
        ReadCase{"KeyCase", QStringLiteral("[MV47]\nKey=v\n"), QStringLiteral("kEY"),
                 QStringLiteral("v")},
        ReadCase{"BlanksTrimmed", QStringLiteral("[MV47]\n 5 =\t abc \t\n"), Five,
                 QStringLiteral("abc")},
        ReadCase{"DoubleQuotes", QStringLiteral("[MV47]\n5= \"  a b  \" \n"), Five,
                 QStringLiteral("  a b  ")},
        ReadCase{"SingleQuotes", QStringLiteral("[MV47]\n5='x'\n"), Five, QStringLiteral("x")},
        ReadCase{"OnlyOnePairOfQuotes", QStringLiteral("[MV47]\n5=\"\"x\"\"\n"), Five,
                 QStringLiteral("\"x\"")},
        ReadCase{"UnpairedQuoteKept", QStringLiteral("[MV47]\n5=\"x'\n"), Five,
                 QStringLiteral("\"x'")},
        ReadCase{"BlanksOnly", QStringLiteral("[MV47]\n5=   \n"), Five, QString()},
        ReadCase{"EqualsInValue", QStringLiteral("[MV47]\n5=a=b\n"), Five, QStringLiteral("a=b")},
        ReadCase{"Chinese", QStringLiteral(u"[MV47]\n5=GPRS透明智能2\n"), Five,
                 QStringLiteral(u"GPRS透明智能2")},
        ReadCase{"FirstDuplicateWins", QStringLiteral("[MV47]\n5=first\n5=second\n"), Five,
                 QStringLiteral("first")},
        ReadCase{"FirstSectionWins", QStringLiteral("[MV47]\n6=x\n[MV47]\n5=later\n"), Five,
                 std::nullopt},
        ReadCase{"Comment", QStringLiteral("[MV47]\n ;5=abc\n"), Five, std::nullopt},
        ReadCase{"OtherSection", QStringLiteral("[Other]\n5=x\n[MV47]\n6=y\n"), Five, std::nullopt},
        ReadCase{"BeforeAnySection", QStringLiteral("5=x\n[MV47]\n"), Five, std::nullopt},
        ReadCase{"NoSection", QStringLiteral("[MV47X]\n5=x\n"), Five, std::nullopt},
        ReadCase{"LoneCarriageReturnsEndLines", QStringLiteral("[MV47]\r6=x\r5=abc\r7=y"), Five,
                 QStringLiteral("abc")},
        ReadCase{"MixedLineEnds", QStringLiteral("[MV47]\r\n6=x\r5=abc\n"), Five,
                 QStringLiteral("abc")},
        ReadCase{"EmptyFile", QString(), Five, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    QString stored;
    QString expected;
};

class IniValueCut : public testing::TestWithParam<CutCase> {};

// At most 250 bytes of a value are read; a double-byte character that would straddle the limit
// is left out whole, so the cut never leaves half a character.
TEST_P(IniValueCut, ReadsAtMost250BytesOfWholeCharacters) {
    const CutCase& c = GetParam();
    // The value is read from a file whose key 5 holds the stored text.
    const auto value = Parse(QStringLiteral("[MV47]\r\n5=") + c.stored).Value("MV47", "5");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, c.expected);
    EXPECT_LE(Gbk(*value).size(), IniDocument::MaxValueBytes);
}

// Kai takes two bytes in code page 936: 125 of them fill 250 exactly, and after a leading a only
// 124 fit, since a 125th would reach 251.
const QString Kai = QStringLiteral(u"开");

// The quoted 250 q's are 252 bytes with their quotes, yet all 250 are kept because the quotes go
// before the cut.
INSTANTIATE_TEST_SUITE_P(
    Profile, IniValueCut,
    testing::Values(CutCase{"Ascii", QString(300, 'a'), QString(250, 'a')},
                    CutCase{"ExactlyFull", Kai.repeated(125), Kai.repeated(125)},
                    CutCase{"Chinese", Kai.repeated(130), Kai.repeated(125)},
                    CutCase{"CharacterAcrossTheLimit", QStringLiteral("a") + Kai.repeated(130),
                            QStringLiteral("a") + Kai.repeated(124)},
                    CutCase{"QuotesRemovedFirst",
                            QStringLiteral("\"") + QString(250, 'q') + QStringLiteral("\""),
                            QString(250, 'q')}),
    [](const auto& info) { return std::string(info.param.name); });

// The other tests rely on the GBK codec; this one fails on its own when the codec is missing,
// which makes that cause plain.
TEST(IniReading, CodePage936IsAvailable) {
    ASSERT_TRUE(GbkAvailable());
}

TEST(IniReading, BytesOutsideTheCodePageDoNotStopTheRead) {
    // The bytes of key 5 are outside the code page; key 5 still gets a value and the next line is
    // read normally.
    const auto document = IniDocument::Parse(QByteArray("[MV47]\n5=\xff\x81\n6=ok\n"));
    EXPECT_TRUE(document.Value("MV47", "5").has_value());
    EXPECT_EQ(document.Value("MV47", "6"), QStringLiteral("ok"));
}

TEST(IniDocument, KeepsEveryByteOfAFileItDoesNotEdit) {
    // The input holds a comment, blanks around a value, an empty line, undecodable bytes, a lone
    // CR and no final line end; all of it must come back unchanged.
    const QByteArray bytes("; c\r\n[A]\nx = 1 \r\n\n\xff\xfe junk\r[MV47]\n5=\"v\"\n  \nlast");
    EXPECT_EQ(IniDocument::Parse(bytes).Serialise(), bytes);
}

struct EditCase {
    const char* name;
    QString before;
    std::function<void(IniDocument&)> edit;
    QString after;
};

class IniEditing : public testing::TestWithParam<EditCase> {};

TEST_P(IniEditing, ChangesOnlyTheKeyAndKeepsLineEnds) {
    const EditCase& c = GetParam();
    IniDocument document = Parse(c.before);
    c.edit(document);
    EXPECT_EQ(document.Serialise(), Gbk(c.after));
}

// Returns an edit that sets the key in section MV47 and fails the test if SetValue refuses.
auto Set(const char* key, const QString& text) {
    return [=](IniDocument& d) { EXPECT_TRUE(d.SetValue("MV47", key, text)); };
}

// Returns an edit that removes the key from section MV47.
auto Remove(const char* key) {
    return [=](IniDocument& d) { d.RemoveKey("MV47", key); };
}

// A new file gets CRLF; otherwise added lines copy the file's line end, and a last line without
// one gets it first. A replaced line is rewritten as key=value but keeps its own end, a new key
// goes right after the section's last key, before blank lines and comments, and removing a key
// that only another section holds changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Profile, IniEditing,
    testing::Values(EditCase{"NewFileUsesCrlf", QString(),
                             [](IniDocument& d) {
                                 d.SetValue("MV47", "0", QStringLiteral(u"开启"));
                                 d.SetValue("MV47", "1", "x");
                             },
                             QStringLiteral(u"[MV47]\r\n0=开启\r\n1=x\r\n")},
                    EditCase{"LfFileStaysLf", QStringLiteral("[MV47]\n0=a"), Set("1", "b"),
                             QStringLiteral("[MV47]\n0=a\n1=b\n")},
                    EditCase{"SectionAddedAtTheEnd", QStringLiteral("; c\r\n[X]\r\ny=1"),
                             Set("0", "a"),
                             QStringLiteral("; c\r\n[X]\r\ny=1\r\n[MV47]\r\n0=a\r\n")},
                    EditCase{"ReplacedLineKeepsItsEnd", QStringLiteral("[MV47]\r\n0 = a\n1=b\r\n"),
                             Set("0", "z"), QStringLiteral("[MV47]\r\n0=z\n1=b\r\n")},
                    EditCase{"SectionMatchedWithoutCase", QStringLiteral("[mv47]\n[X]\n"),
                             Set("0", "a"), QStringLiteral("[mv47]\n0=a\n[X]\n")},
                    EditCase{"NewKeyAfterTheLastKeyOfTheSection",
                             QStringLiteral("[MV47]\n0=a\n\n; next\n[X]\ny=1\n"), Set("5", "c"),
                             QStringLiteral("[MV47]\n0=a\n5=c\n\n; next\n[X]\ny=1\n")},
                    EditCase{"RemoveKey", QStringLiteral("[MV47]\n0=a\n1=b\n"), Remove("0"),
                             QStringLiteral("[MV47]\n1=b\n")},
                    EditCase{"RemoveMissingKey", QStringLiteral("[MV47]\n0=a\n[X]\n1=b\n"),
                             Remove("1"), QStringLiteral("[MV47]\n0=a\n[X]\n1=b\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniEditing, RefusesATextThatWouldBreakTheLine) {
    IniDocument document = Parse(QStringLiteral("[MV47]\n0=a\n"));
    // A line feed, a carriage return or a NUL in a value would split or end the line, so SetValue
    // returns false and leaves the document as it was.
    for (const QString& text : {QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                                QStringLiteral("a") + QChar(0) + QStringLiteral("b")})
        EXPECT_FALSE(document.SetValue("MV47", "0", text));
    EXPECT_EQ(document.Serialise(), QByteArray("[MV47]\n0=a\n"));
}

// A value that was read, written back and read again is the value that was read.
TEST(IniEditing, WhatIsWrittenReadsBackAsIt) {
    // Values with outer blanks in quotes, quotes inside quotes, a cut double-byte character and
    // undecodable bytes are read, set again and reread.
    const QByteArray file = "[MV47]\n"
                            "0=\"  blanks kept  \"\n"
                            "1='\"quoted\"'\n"
                            "2=ab \xdf\n"       // a lead byte without its second byte
                            "3=\xff\xfe bad\n"; // bytes that are no code page 936 text
    const IniDocument read = IniDocument::Parse(file);
    // A copy, so read stays as it was parsed and serves as the reference.
    IniDocument written = read;
    for (const char* key : {"0", "1", "2", "3"})
        ASSERT_TRUE(written.SetValue("MV47", key, *read.Value("MV47", key)));
    const IniDocument reread = IniDocument::Parse(written.Serialise());
    for (const char* key : {"0", "1", "2", "3"})
        EXPECT_EQ(reread.Value("MV47", key), read.Value("MV47", key)) << key;
}

} // namespace
} // namespace mv47
