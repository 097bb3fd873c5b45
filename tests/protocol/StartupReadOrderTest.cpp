/*
 * Checks that FillParamIdList fills ParamIdList with the startup read identifiers in a fixed
 * order, with the main domain item 000804 last. It also checks that the function sets the power
 * saving slot to off (关闭) while the text in another slot, here the main domain, stays as it was.
 */
#include "core/StoreSlots.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

TEST(FillParamIdList, StartUpReadOrderAndPowerSavingOff) {
    SharedState state;
    ReadParamText(state.Params, Slot::PowerSaving, OnText);
    ReadParamText(state.Params, Slot::MainDomain, QStringLiteral("kept"));
    FillParamIdList(state);

    const char* const order[] = {
        "000000", "000450", "000451", "000452", "000453", "000454", "000813", "000801",
        "000802", "000803", "000805", "000806", "000807", "000808", "00080A", "00080B",
        "00080C", "00080D", "00080E", "000D01", "000D02", "000D03", "000E00", "000E01",
        "000E02", "000F02", "000F03", "000F04", "000F05", "000F06", "000F07", "000F08",
        "000F09", "000F0A", "000F0B", "000F0C", "000804"};
    TextTable expected;
    // Entries start at index 1, so entry 0 of the expected table stays empty and order[index - 1]
    // lines up with it.
    for (int index = 1; index <= StartupReadCount; ++index)
        expected[size_t(index)] = QString::fromLatin1(order[index - 1]);
    EXPECT_EQ(state.ParamIdList, expected);

    TextTable store;
    store[Slot::PowerSaving] = QStringLiteral(u"关闭");
    store[Slot::MainDomain] = QStringLiteral("kept");
    EXPECT_EQ(ParamTexts(state.Params), store);
}

} // namespace
} // namespace mv47
