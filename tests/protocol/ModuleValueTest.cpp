#include "protocol/ModuleValue.h"
#include "protocol/ValueCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Two spellings of one parameter's value, and whether the module would hold the same bytes.
struct Spellings {
    const char* paramId;
    QString one;
    QString other;
    bool same;
};

void PrintTo(const Spellings& c, std::ostream* os) {
    *os << c.paramId << " " << c.one.toStdString() << " / " << c.other.toStdString();
}

class ModuleValueEquality : public ::testing::TestWithParam<Spellings> {};

TEST_P(ModuleValueEquality, ComparesWhatTheModuleHolds) {
    const Spellings& c = GetParam();
    const ParamSpec* param = FindParamById(QString::fromLatin1(c.paramId));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(SameModuleValue(*param, c.one, c.other), c.same);
    EXPECT_EQ(SameModuleValue(*param, c.other, c.one), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModuleValueEquality,
    ::testing::Values(
        Spellings{"000803", u"08000"_s, u"8000"_s, true},
        Spellings{"000803", u"8000"_s, u"8001"_s, false},
        Spellings{"00080E", u"060"_s, u"60"_s, true},
        Spellings{"000802", u"192.168.001.010"_s, u"192.168.1.10"_s, true},
        Spellings{"000802", u"192.168.1.10"_s, u"192.168.1.11"_s, false},
        // Two addresses that do not parse send nothing alike, yet are not the same value.
        Spellings{"000802", u"192.168.1.256"_s, u"10.0.0.300"_s, false},
        Spellings{"000D03", u"0000000a"_s, u"0000000A"_s, true},
        Spellings{"000454", u"4f60"_s, u"4F60"_s, true},
        Spellings{"000E01", u"开启"_s, u"关闭"_s, false},
        Spellings{"000804", u"a.cn"_s, u"A.cn"_s, false},
        Spellings{"000804", u""_s, u" "_s, false}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// What a value read back after a write may be: the same value, or for hex bytes (answered as
// four) the written bytes followed by others.
TEST(ModuleValue, AReadBackHoldsTheWrittenValue) {
    const struct {
        const char* paramId;
        QString held;
        QString written;
        bool holds;
    } cases[] = {
        {"000454", u"4F600000"_s, u"4F60"_s, true},     {"000454", u"4F600000"_s, u"4f60"_s, true},
        {"000454", u"4F610000"_s, u"4F60"_s, false},    {"000454", u"004F6000"_s, u"4F60"_s, false},
        {"000D03", u"0000000A"_s, u"0000000a"_s, true}, {"000803", u"8000"_s, u"08000"_s, true},
        {"000803", u"800"_s, u"8000"_s, false}, // no prefix rule for numbers
    };
    for (const auto& c : cases) {
        const ParamSpec* param = FindParamById(QString::fromLatin1(c.paramId));
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(HoldsWrittenValue(*param, c.held, c.written), c.holds)
            << c.paramId << " " << c.held.toStdString() << " / " << c.written.toStdString();
    }
}

// Texts the module cannot hold as written: the check refuses them, naming the rule.
struct Refusal {
    const char* paramId;
    QString text;
    QString problem; // empty: accepted
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.paramId << " " << c.text.toStdString();
}

class WhatTheModuleHolds : public ::testing::TestWithParam<Refusal> {};

TEST_P(WhatTheModuleHolds, IsAcceptedOrRefusedWithItsRule) {
    const Refusal& c = GetParam();
    const ParamSpec* param = FindParamById(QString::fromLatin1(c.paramId));
    ASSERT_NE(param, nullptr);
    const std::optional<QString> problem = ValueProblem(*param, c.text, u"名"_s);
    EXPECT_EQ(problem.value_or(QString()), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhatTheModuleHolds,
    ::testing::Values(
        Refusal{"000804", u"中文.cn"_s,
                u"名只能包含英文字母、数字和符号，模块无法保存中文等其他字符！"_s},
        Refusal{"000808", u"café.fr"_s,
                u"名只能包含英文字母、数字和符号，模块无法保存中文等其他字符！"_s},
        Refusal{"000804", QString(88, u'a'), {}},
        Refusal{"000804", QString(89, u'a'), u"名最多88个字符！"_s}, Refusal{"000804", u""_s, {}},
        Refusal{"000454", u"4F6"_s, u"名应为偶数个十六进制数字（每两位一个字节）！"_s},
        Refusal{"000454", u"4"_s, u"名应为偶数个十六进制数字（每两位一个字节）！"_s},
        Refusal{"000454", u"4F60"_s, {}}, Refusal{"000454", u"4G"_s, u"名应为十六进制数字！"_s},
        Refusal{"000D03", u"0000012"_s, u"名应为偶数个十六进制数字（每两位一个字节）！"_s}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

} // namespace
} // namespace mv47::test
