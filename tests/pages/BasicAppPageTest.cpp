/*
 * Checks the basic application page: its captions and the disabled fifth box, a fill that checks a
 * box only when its slot holds OnText, and a set that queues all four values in query order,
 * stores on and off texts and clears marks. The fixture keeps a rig and a page built on the rig's
 * services. Box finds a check box by object name, and Checked reads the first four boxes in order.
 */
#include "pages/BasicAppPage.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "protocol/ParamText.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

class BasicAppPageTest : public ::testing::Test {
protected:
    PageRig rig;
    BasicAppPage page{rig.services};

    QCheckBox* Box(const char* name) { return page.findChild<QCheckBox*>(QLatin1String(name)); }
    // Returns Check1 to Check4 in that order, which the vector literals in the tests follow.
    std::vector<bool> Checked() {
        return {Box("Check1")->isChecked(), Box("Check2")->isChecked(), Box("Check3")->isChecked(),
                Box("Check4")->isChecked()};
    }
};

TEST_F(BasicAppPageTest, ShowsTheFourFunctionsAndTheDisabledPowerSaving) {
    EXPECT_EQ(page.objectName(), QStringLiteral("Form9"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral(u"应用设置——基本应用"));
    EXPECT_EQ(Box("Check1")->text(), QStringLiteral(u"话费查询"));
    EXPECT_EQ(Box("Check2")->text(), QStringLiteral(u"回测测试"));
    EXPECT_EQ(Box("Check3")->text(), QStringLiteral(u"远程参数短信修改"));
    EXPECT_EQ(Box("Check4")->text(), QStringLiteral(u"远程参数GPRS修改"));
    EXPECT_EQ(Box("Check5")->text(), QStringLiteral(u"省电模式"));
    EXPECT_FALSE(Box("Check5")->isEnabled());
}

TEST_F(BasicAppPageTest, FillChecksExactlyTheBoxesWhoseSlotIsOn) {
    Box("Check1")->setChecked(true); // an earlier state the fill must undo
    ReadParamText(rig.state.Params, Slot::LoopbackTest, OnText);
    // Any text other than OnText, here garbage, leaves the box unchecked; the fill does not fail.
    ReadParamText(rig.state.Params, Slot::RemoteSmsChange, QStringLiteral("garbage"));
    page.UpdataChange();
    // Check1 is cleared and only Check2 is checked, so the fill sets every box rather than only
    // turning boxes on.
    EXPECT_EQ(Checked(), std::vector<bool>({false, true, false, false}));
    for (const char* name : {"Check1", "Check2", "Check3", "Check4"})
        EXPECT_FALSE(IsMarked(Box(name))) << name;
}

TEST_F(BasicAppPageTest, SetWritesAllFourInQueryOrderAndStoresOnOffTexts) {
    Box("Check3")->click();
    EXPECT_TRUE(IsMarked(Box("Check3")));
    Box("Check5")->click(); // disabled: never changes, never sent

    Button(page, "Command3")->click();

    // Each box sends 0 or 1 as one byte. The list follows the query order, in which Check2's
    // 000F0C comes before Check3's 000F0A, so it is not sorted by id.
    EXPECT_EQ(WriteList(PageProbe::WriteItems(page)), std::vector<SentItem>({{"000F09", "0", "00", 13},
                                                           {"000F0C", "0", "00", 13},
                                                           {"000F0A", "1", "01", 13},
                                                           {"000F0B", "0", "00", 13}}));
    const TextTable& store = ParamTexts(rig.state.Params);
    EXPECT_EQ(store[Slot::RemoteSmsChange], OnText);
    EXPECT_EQ(store[Slot::BalanceEnquiry], OffText);
    EXPECT_EQ(store[Slot::RemoteGprsChange], OffText);
    EXPECT_EQ(store[Slot::LoopbackTest], OffText);
    EXPECT_FALSE(Box("Check5")->isChecked());
    EXPECT_FALSE(IsMarked(Box("Check3")));

    EXPECT_EQ(page.QueryIds(), QStringList({"000F09", "000F0C", "000F0A", "000F0B"}));

    // OnActivated refills from the store, so only Check3, stored as OnText, comes back checked.
    page.OnActivated();
    EXPECT_EQ(Checked(), std::vector<bool>({false, false, true, false}));
}

} // namespace
} // namespace mv47::test
