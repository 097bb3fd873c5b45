/*
 * Checks that each code table turns its texts into one byte code and back again through the full
 * path: MakeWriteCommand for encoding and DecodeAnswer with ParamText for decoding. Each table is
 * run against one parameter id and the store slot its decoded value fills. The serial setting
 * pairs a frame format code with a baud code in two bytes and is checked over every pair. Exact
 * table texts and the baud and format lookups are pinned separately.
 */
#include "protocol/CodeTables.h"
#include "ProtocolTestSupport.h"
#include "core/StoreSlots.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCodec.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray ValueBytes(const QString& paramId, const QString& valueText) {
    // A full write command is built and everything before ValueStart is cut off, so only the
    // encoded value bytes are compared.
    return MakeWriteCommand(paramId, valueText).Bytes().mid(ValueStart);
}

// Every code table with a parameter that carries it.
struct TableCase {
    const char* name;
    // A function returning the table, called while the test runs.
    const CodeTable& (*codes)();
    const char* paramId;
    // The store slot DecodeAnswer fills for this parameter and ParamText reads back.
    int slot;
};

// Lets gtest name each case by its table in test output.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class CodeTableRoundTrip : public ::testing::TestWithParam<TableCase> {};

TEST_P(CodeTableRoundTrip, EveryCodeEncodesAndDecodesBack) {
    const TableCase& c = GetParam();
    // Group and item of the parameter, used to build the answer the module would send.
    const ParamIdParts id = SplitParamId(c.paramId);
    for (const CodeEntry& entry : c.codes().Entries()) {
        const QString text = QString::fromUtf8(entry.text);
        SCOPED_TRACE(text.toStdString());
        const QByteArray code(1, char(entry.code));
        EXPECT_EQ(ValueBytes(c.paramId, text), code);
        // Each value may also be written as its decimal code, so an entry with code 3 spelled "3"
        // gives the same byte.
        EXPECT_EQ(ValueBytes(c.paramId, QString::number(entry.code)), code);
        // A fresh model per entry, so a slot filled by an earlier entry cannot hide a failed
        // decode.
        ParameterModel model;
        ASSERT_TRUE(DecodeAnswer(model, AnswerFrame(id.group, id.item, code)));
        EXPECT_EQ(ParamText(model, c.slot), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CodeTableRoundTrip,
    ::testing::Values(TableCase{"on/off", &OnOffCodes, "000E01", Slot::PassiveMode},
                      TableCase{"application mode", &ApplicationModeCodes, "000F02",
                                Slot::ApplicationMode},
                      TableCase{"address type", &AddressTypeCodes, "000F07", Slot::AddressType},
                      TableCase{"network mode", &NetworkModeCodes, "000801", Slot::NetworkMode},
                      TableCase{"channel mode", &ChannelModeCodes, "000805", Slot::ChannelMode},
                      TableCase{"server type", &ServerTypeCodes, "000813", Slot::ServerType}));

// Frame format and baud rate travel together in "000E00": every pair, in the store form and in
// the value form with a comma, encodes to format code then baud code and decodes back.
TEST(SerialSettingRoundTrip, EveryFormatWithEveryBaudRate) {
    for (const CodeEntry& format : FrameFormatCodes().Entries()) {
        for (const CodeEntry& baud : BaudRateCodes().Entries()) {
            // The store form joins baud and format with no separator, for example "009600" and
            // "N,8,1" give "009600N,8,1"; the value form below adds a comma.
            const QString storeText = QString::fromUtf8(baud.text) + QString::fromUtf8(format.text);
            SCOPED_TRACE(storeText.toStdString());
            // Format code first, then baud code: "009600,N,8,1" encodes to 00 06.
            const QByteArray bytes = QByteArray(1, char(format.code)) + char(baud.code);
            EXPECT_EQ(ValueBytes("000E00", storeText), bytes);
            EXPECT_EQ(ValueBytes("000E00", QString::fromUtf8(baud.text) + u',' +
                                               QString::fromUtf8(format.text)),
                      bytes);
            ParameterModel model;
            ASSERT_TRUE(DecodeAnswer(model, AnswerFrame(0x000E, 0x00, bytes)));
            EXPECT_EQ(ParamText(model, Slot::SerialSetting), storeText);
        }
    }
}

TEST(CodeTableTexts, ExactTextsInCodeOrder) {
    const auto texts = [](const CodeTable& table) {
        QStringList list;
        for (const CodeEntry& entry : table.Entries()) {
            // The check runs before the append, so the entry at index i must carry code i.
            EXPECT_EQ(entry.code, list.size()) << "codes run from 0 without a gap";
            list << QString::fromUtf8(entry.text);
        }
        return list;
    };
    EXPECT_EQ(
        texts(ApplicationModeCodes()),
        QStringList({u"GPRS透明回传"_s, u"GPRS透明智能"_s, u"GPRS格式传输"_s, u"GPRS大包传输"_s,
                     u"短信透明传输"_s, u"短信格式传输"_s, u"并存透明传输"_s, u"并存格式传输"_s,
                     u"GPRS透明智能2"_s, u"GPRS透明固定"_s}));
    EXPECT_EQ(texts(AddressTypeCodes()), QStringList({"ASC", "HEX", "BCD"}));
}

TEST(CodeTableTexts, BaudAndFormatLookups) {
    // Leading zeros are accepted up to six digits: "9600" and "009600" both give 6, while the
    // seven-digit "0009600", an unknown rate and an empty text give no code.
    EXPECT_EQ(BaudCode("9600"), 6);
    EXPECT_EQ(BaudCode("009600"), 6);
    EXPECT_EQ(BaudCode("115200"), 11);
    EXPECT_EQ(BaudCode("9601"), std::nullopt);
    EXPECT_EQ(BaudCode("0009600"), std::nullopt);
    EXPECT_EQ(BaudCode(""), std::nullopt);
    // Texts come back zero-padded to six digits; code 2 has no entry in the baud table.
    EXPECT_EQ(BaudRateCodes().TextOf(3), "001200");
    EXPECT_EQ(BaudRateCodes().TextOf(2), std::nullopt);
    EXPECT_EQ(FrameFormatCode("O,8,2"), 6);
    EXPECT_EQ(FrameFormatCode("N,8,3"), std::nullopt);
    EXPECT_EQ(FrameFormatCodes().TextOf(2), "E,8,1");
    EXPECT_EQ(FrameFormatCodes().TextOf(3), std::nullopt);
}

} // namespace
} // namespace mv47::test
