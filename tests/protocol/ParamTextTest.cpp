/*
 * Checks that ValueOfText and DisplayText undo each other for every kind of slot. A text in its
 * canonical spelling becomes a raw ParamValue (a number, bytes or a string) and shows as the same
 * text again. A text in another spelling, out of range, or for a slot no parameter fills becomes
 * VerbatimText and shows unchanged. An empty text gives an empty ParamValue.
 */
#include "protocol/ParamText.h"
#include "core/StoreSlots.h"
#include "protocol/ServerType.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray Bytes(std::initializer_list<quint8> bytes) {
    QByteArray array;
    // Casting each value to char lets bytes above 0x7F, such as 255, be written as plain numbers.
    for (const quint8 byte : bytes)
        array.append(char(byte));
    return array;
}

// A display text and the raw value it stands for; a text in any other spelling, or one that
// names no value of the kind, is kept verbatim.
struct TextCase {
    const char* what;
    int slot;
    QString text;
    ParamValue value;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.what;
}

class ValueOfDisplayText : public testing::TestWithParam<TextCase> {};

TEST_P(ValueOfDisplayText, GivesTheRawValueAndShowsTheSameTextAgain) {
    const TextCase& c = GetParam();
    const ParamValue value = ValueOfText(c.slot, c.text);
    // Both directions are checked on every case, so a verbatim text must also display exactly as
    // given.
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(DisplayText(c.slot, value), c.text);
}

// Wraps a text as the VerbatimText alternative of ParamValue, the value a refused text parses to.
const auto Verbatim = [](const QString& text) { return ParamValue(VerbatimText{text}); };

// Only the canonical spelling maps: "060" and lower-case hex stay verbatim though they name a
// valid value, and "256" does not fit a byte. A phone number of eleven digits packs into six bytes
// with the first digit alone, 13912345678 to 01 39 12 34 56 78, while ten digits stay verbatim.
// Tenths scale by ten: "2.5" gives 25.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueOfDisplayText,
    testing::Values(
        TextCase{"byte", Slot::HeartbeatTime, u"60"_s, quint32(60)},
        TextCase{"byte with a leading zero", Slot::HeartbeatTime, u"060"_s, Verbatim(u"060"_s)},
        TextCase{"byte too large", Slot::HeartbeatTime, u"256"_s, Verbatim(u"256"_s)},
        TextCase{"word", Slot::MainServerPort, u"65535"_s, quint32(65535)},
        TextCase{"on/off code", Slot::PassiveMode, u"开启"_s, quint32(1)},
        TextCase{"mode code", Slot::ApplicationMode, u"GPRS透明固定"_s, quint32(9)},
        TextCase{"no mode", Slot::ApplicationMode, u"未知模式"_s, Verbatim(u"未知模式"_s)},
        TextCase{"public server 1", Slot::ServerType, u"MV47服务器"_s,
                 quint32(ServerTypeValue(ServerType::PublicServer1))},
        TextCase{"public server 2", Slot::ServerType, u"岚蔚"_s, quint32(1)},
        TextCase{"address", Slot::MainServerIp, u"10.0.0.255"_s, Bytes({10, 0, 0, 255})},
        TextCase{"short address", Slot::MainServerIp, u"10.0.0"_s, Verbatim(u"10.0.0"_s)},
        TextCase{"domain", Slot::MainDomain, u"a.cn"_s, u"a.cn"_s},
        TextCase{"hex bytes", Slot::GroupNumber, u"0000012C"_s, Bytes({0, 0, 1, 0x2C})},
        TextCase{"hex in lower case", Slot::GroupNumber, u"0000012c"_s, Verbatim(u"0000012c"_s)},
        TextCase{"phone", Slot::DefaultPhone, u"13912345678"_s,
                 Bytes({1, 0x39, 0x12, 0x34, 0x56, 0x78})},
        TextCase{"phone of ten digits", Slot::DefaultPhone, u"1391234567"_s,
                 Verbatim(u"1391234567"_s)},
        TextCase{"serial setting", Slot::SerialSetting, u"009600N,8,1"_s, Bytes({0, 6})},
        TextCase{"serial setting, unknown rate", Slot::SerialSetting, u"009601N,8,1"_s,
                 Verbatim(u"009601N,8,1"_s)},
        TextCase{"tenths", Slot::ReceiveDelay, u"2.5"_s, quint32(25)},
        TextCase{"no tenths", Slot::ReceiveDelay, u"2."_s, quint32(20)},
        TextCase{"zero tenths", Slot::ReceiveDelay, u"."_s, quint32(0)},
        TextCase{"a slot no parameter fills", 0, u"x"_s, Verbatim(u"x"_s)},
        TextCase{"empty", Slot::HeartbeatTime, QString(), ParamValue()}));

} // namespace
} // namespace mv47
