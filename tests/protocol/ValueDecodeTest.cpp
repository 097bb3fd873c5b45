/*
 * Checks DecodeAnswer, which takes an answer frame built by AnswerFrame from a group word, an item
 * byte and value bytes, and writes the decoded text into one slot of a ParameterModel. Each store
 * is first filled with a marker text, so the whole table read back through ParamTexts shows both
 * the written slot and any slot touched by mistake. One table has a row per decoder, one has
 * answers that must return false and change nothing, and one covers the server type rule applied
 * while the main domain is decoded.
 */
#include "ProtocolTestSupport.h"
#include "core/StoreSlots.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCodec.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Marker put in every slot; any slot that no longer holds it was written by the decoder.
const QString Untouched = u"untouched"_s;

// Puts the text into every slot from 0 to TableSize - 1 through ReadParamText.
void FillWith(ParameterModel& model, const QString& text) {
    for (int slot = 0; slot < TableSize; ++slot)
        ReadParamText(model, slot, text);
}

// The table ParamTexts must return when no slot changed: the given text in every entry.
TextTable StoreOf(const QString& text) {
    TextTable store;
    store.fill(text);
    return store;
}

// One row per decoder: the answer's group word, item and value bytes, and the slot text.
struct DecodeCase {
    quint16 group;
    quint8 item;
    // Value bytes as spaced hex, turned into bytes by FromHex.
    const char* value;
    // The only slot expected to change; every other slot must keep the marker.
    int slot;
    QString text;
};

// Lets a failing row be named by its group and item in hex and its value bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << std::hex << c.group << "/" << int(c.item) << " " << c.value;
}

class DecodeEveryParameter : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeEveryParameter, StoresTheSlotTextAndNothingElse) {
    const DecodeCase& c = GetParam();
    ParameterModel store;
    FillWith(store, Untouched);
    EXPECT_TRUE(DecodeAnswer(store, AnswerFrame(c.group, c.item, FromHex(c.value))));
    TextTable expected = StoreOf(Untouched);
    expected[size_t(c.slot)] = c.text;
    EXPECT_EQ(ParamTexts(store), expected);
}

// Rows show the conversions: words are big-endian (27 10 is 10000), four bytes form a dotted
// address, and text is a length byte followed by Latin-1 characters (02 E9 41 is éA). Tenths print
// the integer part and the last digit with zeros left out (19 is 2.5, 14 is 2., 05 is .5, 00 is
// .). Any nonzero flag byte reads as on, and codes outside a list store empty text. The serial
// setting's first byte gives the format and the second the baud, with an unknown part left out (03
// 06 is 009600). The phone bytes 01 39 12 34 56 78 give 13912345678.
INSTANTIATE_TEST_SUITE_P(
    ParameterTable, DecodeEveryParameter,
    ::testing::Values(
        DecodeCase{0x0000, 0x00, "56 31 2E 30 2E 32", Slot::ModuleVersion, "V1.0.2"},
        DecodeCase{0x0004, 0x50, "01", Slot::SmsFlag50, u"开启"_s},
        DecodeCase{0x0004, 0x51, "00", Slot::SmsSecurity, u"关闭"_s},
        DecodeCase{0x0004, 0x51, "07", Slot::SmsSecurity, u"开启"_s},
        DecodeCase{0x0004, 0x52, "FF", Slot::SmsIdStart, "255"},
        DecodeCase{0x0004, 0x53, "00", Slot::SmsIdLength, "0"},
        DecodeCase{0x0004, 0x54, "0A 0B C0 FF", Slot::SmsIdContent, "0A0BC0FF"},
        DecodeCase{0x0008, 0x01, "00", Slot::NetworkMode, "TCP"},
        DecodeCase{0x0008, 0x01, "05", Slot::NetworkMode, "UDP"},
        DecodeCase{0x0008, 0x02, "C0 A8 00 01", Slot::MainServerIp, "192.168.0.1"},
        DecodeCase{0x0008, 0x03, "27 10", Slot::MainServerPort, "10000"},
        DecodeCase{0x0008, 0x04, "03 61 62 63", Slot::MainDomain, "abc"},
        DecodeCase{0x0008, 0x04, "00", Slot::MainDomain, ""},
        DecodeCase{0x0008, 0x05, "01", Slot::ChannelMode, u"主备通道"_s},
        DecodeCase{0x0008, 0x05, "02", Slot::ChannelMode, ""},
        DecodeCase{0x0008, 0x06, "00 00 00 00", Slot::BackupServerIp, "0.0.0.0"},
        DecodeCase{0x0008, 0x07, "0A 0D", Slot::BackupServerPort, "2573"},
        DecodeCase{0x0008, 0x08, "02 E9 41", Slot::BackupDomain, u"éA"_s},
        DecodeCase{0x0008, 0x0A, "00", Slot::GprsFlag0A, u"关闭"_s},
        DecodeCase{0x0008, 0x0B, "03", Slot::RegisterFailures, "3"},
        DecodeCase{0x0008, 0x0C, "0A", Slot::IntervalTime, "10"},
        DecodeCase{0x0008, 0x0D, "05", Slot::FailureCount, "5"},
        DecodeCase{0x0008, 0x0E, "3C", Slot::HeartbeatTime, "60"},
        DecodeCase{0x1208, 0x0E, "3C", Slot::HeartbeatTime, "60"}, // group high byte ignored
        DecodeCase{0x0008, 0x10, "01", Slot::PowerSaving, u"开启"_s},
        DecodeCase{0x0008, 0x11, "19", Slot::ReceiveDelay, "2.5"},
        DecodeCase{0x0008, 0x11, "14", Slot::ReceiveDelay, "2."},
        DecodeCase{0x0008, 0x12, "05", Slot::WakeUpDelay, ".5"},
        DecodeCase{0x0008, 0x12, "00", Slot::WakeUpDelay, "."},
        DecodeCase{0x0008, 0x12, "FF", Slot::WakeUpDelay, "25.5"},
        DecodeCase{0x0008, 0x13, "01", Slot::ServerType, u"岚蔚"_s},
        DecodeCase{0x0008, 0x13, "00", Slot::ServerType, u"自建"_s},
        DecodeCase{0x0008, 0x13, "02", Slot::ServerType, ""},
        DecodeCase{0x000D, 0x01, "FF FF", Slot::IdentityAddress, "65535"},
        DecodeCase{0x000D, 0x02, "00 01", Slot::InternalCode, "1"},
        DecodeCase{0x000D, 0x03, "00 00 01 2C", Slot::GroupNumber, "0000012C"},
        DecodeCase{0x000E, 0x00, "05 06", Slot::SerialSetting, "009600N,8,2"},
        DecodeCase{0x000E, 0x00, "07 0B", Slot::SerialSetting, "115200E,8,2"},
        DecodeCase{0x000E, 0x00, "03 06", Slot::SerialSetting, "009600"},
        DecodeCase{0x000E, 0x00, "00 02", Slot::SerialSetting, "N,8,1"},
        DecodeCase{0x000E, 0x01, "01", Slot::PassiveMode, u"开启"_s},
        DecodeCase{0x000E, 0x02, "01 2C", Slot::PassiveAddress, "300"},
        DecodeCase{0x000F, 0x02, "09", Slot::ApplicationMode, u"GPRS透明固定"_s},
        DecodeCase{0x000F, 0x02, "0A", Slot::ApplicationMode, ""},
        DecodeCase{0x000F, 0x03, "04 D2", Slot::TargetAddress, "1234"},
        DecodeCase{0x000F, 0x04, "01", Slot::StartPosition, "1"},
        DecodeCase{0x000F, 0x05, "02", Slot::AddressLength, "2"},
        DecodeCase{0x000F, 0x06, "09", Slot::GroupMaximum, "9"},
        DecodeCase{0x000F, 0x07, "02", Slot::AddressType, "BCD"},
        DecodeCase{0x000F, 0x07, "03", Slot::AddressType, ""},
        DecodeCase{0x000F, 0x08, "01 39 12 34 56 78", Slot::DefaultPhone, "13912345678"},
        DecodeCase{0x000F, 0x09, "01", Slot::BalanceEnquiry, u"开启"_s},
        DecodeCase{0x000F, 0x0A, "00", Slot::RemoteSmsChange, u"关闭"_s},
        DecodeCase{0x000F, 0x0B, "01", Slot::RemoteGprsChange, u"开启"_s},
        DecodeCase{0x000F, 0x0C, "00", Slot::LoopbackTest, u"关闭"_s}));

// Answers that must leave the store as it was: no decoder, or too short for their kind. The
// decoder reads nothing beyond the bytes it is given.
struct NoDecodeCase {
    // Names the row in test output through PrintTo.
    const char* what;
    quint16 group;
    quint8 item;
    const char* value;
};

void PrintTo(const NoDecodeCase& c, std::ostream* os) {
    *os << c.what;
}

class DecodeNothing : public ::testing::TestWithParam<NoDecodeCase> {};

TEST_P(DecodeNothing, LeavesTheStoreAlone) {
    const NoDecodeCase& c = GetParam();
    ParameterModel store;
    FillWith(store, Untouched);
    // A false result must come with a store that still holds the marker in every slot.
    EXPECT_FALSE(DecodeAnswer(store, AnswerFrame(c.group, c.item, FromHex(c.value))));
    EXPECT_EQ(ParamTexts(store), StoreOf(Untouched));
}

// Group 08 items 09, 0F and 14, and identity status 0D/04, have no decoder. The other rows reach a
// decoder with fewer bytes than it needs, such as one byte for a two-byte word, or 05 61 62
// offering two of five text characters.
INSTANTIATE_TEST_SUITE_P(
    Answers, DecodeNothing,
    ::testing::Values(NoDecodeCase{"group 08 item 09", 0x0008, 0x09, "01"},
                      NoDecodeCase{"group 08 item 0F", 0x0008, 0x0F, "01"},
                      NoDecodeCase{"group 08 item 14", 0x0008, 0x14, "01"},
                      NoDecodeCase{"identity status", 0x000D, 0x04, "A1"},
                      NoDecodeCase{"unknown group", 0x0010, 0x00, "01"},
                      NoDecodeCase{"flag without value", 0x000F, 0x09, ""},
                      NoDecodeCase{"word with one byte", 0x0008, 0x03, "27"},
                      NoDecodeCase{"address with three bytes", 0x0008, 0x02, "C0 A8 00"},
                      NoDecodeCase{"text without length", 0x0008, 0x04, ""},
                      NoDecodeCase{"text shorter than its length", 0x0008, 0x04, "05 61 62"},
                      NoDecodeCase{"hex with three bytes", 0x0004, 0x54, "01 02 03"},
                      NoDecodeCase{"phone with five bytes", 0x000F, 0x08, "01 39 12 34 56"},
                      NoDecodeCase{"version with five bytes", 0x0000, 0x00, "31 32 33 34 35"},
                      NoDecodeCase{"serial setting with one byte", 0x000E, 0x00, "05"},
                      NoDecodeCase{"tenths without value", 0x0008, 0x11, ""}));

TEST(DecodeNothing, FrameWithoutItemByte) {
    ParameterModel store;
    FillWith(store, Untouched);
    // first(10) ends the frame before its item byte; both that and an empty view must be refused
    // without a write.
    EXPECT_FALSE(DecodeAnswer(store, AnswerFrame(0x0008, 0x0E, "3C").first(10)));
    EXPECT_FALSE(DecodeAnswer(store, QByteArrayView()));
    EXPECT_EQ(ParamTexts(store), StoreOf(Untouched));
}

// Public server 1 is recognised when the main domain is decoded, from the slots as they stand.
struct ServerTypeCase {
    const char* what;
    QString mainIp;
    QString mainPort;
    QString backupPort;
    quint8 domainItem; // 0x04 main domain, 0x08 backup domain
    QString domain;
    // Text the server type slot must hold after decoding.
    QString serverType;
};

void PrintTo(const ServerTypeCase& c, std::ostream* os) {
    *os << c.what;
}

class ServerTypeRule : public ::testing::TestWithParam<ServerTypeCase> {};

// Only the slots the rule reads are seeded, and the server type is set beforehand, so rows that
// expect it unchanged can tell a skipped rule from an applied one.
TEST_P(ServerTypeRule, DecidesSlot28) {
    const ServerTypeCase& c = GetParam();
    ParameterModel store;
    ReadParamText(store, Slot::MainServerIp, c.mainIp);
    ReadParamText(store, Slot::MainServerPort, c.mainPort);
    ReadParamText(store, Slot::BackupServerPort, c.backupPort);
    ReadParamText(store, Slot::ServerType, u"岚蔚"_s);
    // The value is the domain's length as one byte followed by its Latin-1 characters, the layout
    // the text decoder reads.
    QByteArray value(1, char(c.domain.size()));
    value += c.domain.toLatin1();
    ASSERT_TRUE(DecodeAnswer(store, AnswerFrame(0x0008, c.domainItem, value)));
    EXPECT_EQ(ParamText(store, Slot::ServerType), c.serverType);
}

// Server type text seeded before decoding; rows expecting it show that the rule left the slot
// alone.
const QString Lanwei = u"岚蔚"_s;
INSTANTIATE_TEST_SUITE_P(
    Slots, ServerTypeRule,
    ::testing::Values(
        ServerTypeCase{"TCP port", "0.0.0.0", "10000", "", 0x04, PublicServer1Host,
                       MakerServerText},
        ServerTypeCase{"UDP port", "0.0.0.0", "20000", "", 0x04, PublicServer1Host,
                       MakerServerText},
        ServerTypeCase{"backup port", "0.0.0.0", "8080", "2573", 0x04, PublicServer1Host,
                       MakerServerText},
        ServerTypeCase{"main port not a number, backup port matches", "0.0.0.0", "", "2573", 0x04,
                       PublicServer1Host, MakerServerText},
        ServerTypeCase{"no port matches", "0.0.0.0", "8080", "8080", 0x04, PublicServer1Host,
                       Lanwei},
        ServerTypeCase{"ports not numbers", "0.0.0.0", "", "x", 0x04, PublicServer1Host, Lanwei},
        ServerTypeCase{"address set", "10.0.0.1", "10000", "2573", 0x04, PublicServer1Host, Lanwei},
        ServerTypeCase{"public server 2 host", "0.0.0.0", "10000", "2573", 0x04, PublicServer2Host,
                       Lanwei},
        ServerTypeCase{"other host", "0.0.0.0", "10000", "2573", 0x04, "example.org", Lanwei},
        ServerTypeCase{"backup domain does not apply it", "0.0.0.0", "10000", "2573", 0x08,
                       PublicServer1Host, Lanwei}));

} // namespace
} // namespace mv47::test
