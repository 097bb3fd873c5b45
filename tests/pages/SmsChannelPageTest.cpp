/*
 * Tests of the SMS channel page: the policy box shows or hides the pattern fields, the set button
 * builds a write list, clamps the start and length and stores them, and a fill from the store sets
 * the controls back. Each test gets a fresh rig and a page built on its services. It writes store
 * slots or edits controls, then clicks a button or calls UpdataChange. It then checks the sent
 * items, the stored and shown texts and the change marks. The parameterised suites reuse this
 * fixture through SmsChannelWrite and SmsChannelFill.
 */
#include "pages/SmsChannelPage.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "protocol/ParamText.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

class SmsChannelPageTest : public ::testing::Test {
protected:
    PageRig rig;
    // Declared after rig so that rig, whose services the page is built on, is constructed first
    // and destroyed last.
    SmsChannelPage page{rig.services};

    QCheckBox* Policy() { return page.findChild<QCheckBox*>(QStringLiteral("Check1")); }
    // Checks the seven pattern widgets together: all and any differ only when some are shown and
    // some hidden, which fails the expectation; the result is true only when all seven are shown.
    bool PatternShown() {
        bool all = true;
        bool any = false;
        for (const char* name :
             {"Text6", "Text1", "Text2", "Label1", "Label2", "Label3", "Label4"}) {
            all = all && Shown(page, name);
            any = any || Shown(page, name);
        }
        EXPECT_EQ(all, any) << "the pattern fields show and hide together";
        return all;
    }
};

TEST_F(SmsChannelPageTest, PatternFieldsFollowThePolicyBox) {
    EXPECT_EQ(page.objectName(), QStringLiteral("Form12"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral(u"信道设置——短信信道"));
    // The page starts with the policy off and the pattern hidden; the click shows the pattern and
    // marks the box as changed.
    EXPECT_FALSE(Policy()->isChecked());
    EXPECT_FALSE(PatternShown());
    Policy()->click();
    EXPECT_TRUE(PatternShown());
    EXPECT_TRUE(IsMarked(Policy()));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              QStringLiteral("(Unicod码HEX)"));
    // Label2's buddy is the length edit Text1, so its mnemonic moves focus there.
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("Label2"))->buddy(), Edit(page, "Text1"));
}

// "设置" with the port closed.
struct SmsWriteCase {
    const char* name;
    bool policy;
    const char* start;
    const char* length;
    const char* content;
    // Items the page is expected to send, in order, as WriteList renders them.
    std::vector<SentItem> sent;
    std::vector<std::pair<int, QString>> stored; // slots 4..7 after the set ("old" if not named)
    const char* startShown;                      // Text6 after the set
};

class SmsChannelWrite : public SmsChannelPageTest,
                        public ::testing::WithParamInterface<SmsWriteCase> {};

// Traced for LengthCutsTheContent: length 2 keeps 2 × 2 hex digits of "4F60597D", so "4F60" is
// sent and stored; for StartAbove255IsClamped the start 300 becomes 255, sent as "FF" and written
// back into Text6.
TEST_P(SmsChannelWrite, BuildsTheListClampsAndStores) {
    const SmsWriteCase& c = GetParam();
    // Every slot first holds "old", so a slot the set leaves alone still reads "old" afterwards
    // and can be told apart from one it wrote.
    for (int slot = Slot::SmsSecurity; slot <= Slot::SmsIdContent; ++slot)
        ReadParamText(rig.state.Params, slot, QStringLiteral("old"));
    Policy()->setChecked(c.policy);
    Edit(page, "Text6")->setText(QLatin1String(c.start));
    Edit(page, "Text1")->setText(QLatin1String(c.length));
    Edit(page, "Text2")->setText(QLatin1String(c.content));

    // The port is closed, so the only prompt expected is the saved-locally message checked at the
    // end.
    Button(page, "Command3")->click();

    EXPECT_EQ(WriteList(PageProbe::WriteItems(page)), c.sent);
    std::map<int, QString> expected;
    for (int slot = Slot::SmsSecurity; slot <= Slot::SmsIdContent; ++slot)
        expected[slot] = QStringLiteral("old");
    // Named slots override the "old" default; the off case names only slot 4, so slots 5 to 7 must
    // keep "old".
    for (const auto& [slot, text] : c.stored)
        expected[slot] = text;
    for (const auto& [slot, text] : expected)
        EXPECT_EQ(ParamText(rig.state.Params, slot), text) << "slot " << slot;
    EXPECT_EQ(Edit(page, "Text6")->text(), QLatin1String(c.startShown));
    // A completed set clears the change marks on all four controls.
    for (const char* name : {"Check1", "Text6", "Text1", "Text2"})
        EXPECT_FALSE(IsMarked(Control(page, name))) << name;
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SavedLocallyOnly});
}

// With the policy off only the switch item 000451 goes out and the start "300" is neither clamped
// nor stored, so Text6 still shows 300; with it on, all four identifiers are sent and stored.
INSTANTIATE_TEST_SUITE_P(
    Policies, SmsChannelWrite,
    ::testing::Values(SmsWriteCase{"OffSendsTheSwitchOnly",
                                   false,
                                   "300",
                                   "2",
                                   "4F60",
                                   {{"000451", "0", "00", 13}},
                                   {{4, QStringLiteral(u"关闭")}},
                                   "300"},
                      SmsWriteCase{"LengthCutsTheContent",
                                   true,
                                   "0",
                                   "2",
                                   "4F60597D",
                                   {{"000451", "1", "01", 13},
                                    {"000452", "0", "00", 13},
                                    {"000453", "2", "02", 13},
                                    {"000454", "4F60", "4F 60", 14}},
                                   {{4, QStringLiteral(u"开启")}, {5, "0"}, {6, "2"}, {7, "4F60"}},
                                   "0"},
                      SmsWriteCase{"StartAbove255IsClamped",
                                   true,
                                   "300",
                                   "1",
                                   "4F",
                                   {{"000451", "1", "01", 13},
                                    {"000452", "255", "FF", 13},
                                    {"000453", "1", "01", 13},
                                    {"000454", "4F", "4F", 13}},
                                   {{4, QStringLiteral(u"开启")}, {5, "255"}, {6, "1"}, {7, "4F"}},
                                   "255"},
                      SmsWriteCase{
                          "LengthAbove4IsClamped",
                          true,
                          "5",
                          "9",
                          "4F60597D",
                          {{"000451", "1", "01", 13},
                           {"000452", "5", "05", 13},
                           {"000453", "4", "04", 13},
                           {"000454", "4F60597D", "4F 60 59 7D", 16}},
                          {{4, QStringLiteral(u"开启")}, {5, "5"}, {6, "4"}, {7, "4F60597D"}},
                          "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fill from the store.
struct SmsFillCase {
    const char* name;
    const char16_t* policy;
    const char* length;
    const char* content;
    bool checked;
    const char* lengthShown;
    const char* contentShown;
};

class SmsChannelFill : public SmsChannelPageTest,
                       public ::testing::WithParamInterface<SmsFillCase> {};

TEST_P(SmsChannelFill, ShowsThePolicyAndTheContentForItsLength) {
    const SmsFillCase& c = GetParam();
    // Preset texts that differ from every case's expected text, so a fill that left Text1 or Text2
    // alone would fail.
    Edit(page, "Text1")->setText(QStringLiteral("3")); // replaced by every fill
    Edit(page, "Text2")->setText(QStringLiteral("ABCDEF"));
    ReadParamText(rig.state.Params, Slot::SmsSecurity, QString::fromUtf16(c.policy));
    // The start is stored as 7 in every case but is not checked here.
    ReadParamText(rig.state.Params, Slot::SmsIdStart, QStringLiteral("7"));
    ReadParamText(rig.state.Params, Slot::SmsIdLength, QLatin1String(c.length));
    ReadParamText(rig.state.Params, Slot::SmsIdContent, QLatin1String(c.content));

    // Fills the controls from the slots written above.
    page.UpdataChange();

    EXPECT_EQ(Policy()->isChecked(), c.checked);
    EXPECT_EQ(PatternShown(), c.checked);
    EXPECT_EQ(Edit(page, "Text1")->text(), QLatin1String(c.lengthShown));
    EXPECT_EQ(Edit(page, "Text2")->text(), QLatin1String(c.contentShown));
    for (const char* name : {"Check1", "Text6", "Text1", "Text2"})
        EXPECT_FALSE(IsMarked(Control(page, name))) << name;
}

// Content is cut to twice the stored length in hex digits: length 1 shows "4F" of "4F60597D",
// length 4 shows all of it, and a length that is no number shows the content as stored; an off or
// empty policy leaves the box unchecked and the pattern hidden, yet the fields are still filled.
INSTANTIATE_TEST_SUITE_P(
    Stores, SmsChannelFill,
    ::testing::Values(
        SmsFillCase{"OnWithLengthOne", u"开启", "1", "4F60597D", true, "1", "4F"},
        SmsFillCase{"OnWithLengthFour", u"开启", "4", "4F60597D", true, "4", "4F60597D"},
        SmsFillCase{"LengthNoNumberShowsTheContentAsStored", u"开启", "x", "4F60597D", true, "x",
                    "4F60597D"},
        SmsFillCase{"OffStillShowsTheStoredPattern", u"关闭", "1", "4F60597D", false, "1", "4F"},
        SmsFillCase{"EmptyIsOff", u"", "1", "4F60597D", false, "1", "4F"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmsChannelPageTest, QueryAsksForTheFourInOrder) {
    // The query asks for the same four identifiers, in the same order, that the set sends.
    EXPECT_EQ(page.QueryIds(), QStringList({"000451", "000452", "000453", "000454"}));
}

} // namespace
} // namespace mv47::test
