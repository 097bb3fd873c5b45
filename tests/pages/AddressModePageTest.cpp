/*
 * Checks the serial-port address mode page through its named child controls: its start state,
 * which caption label is buddy to which input, which fields each mode shows, what the set button
 * queues and stores while the port is closed, the ids it queries, how a fill from the parameter
 * store sets the controls, and how edits are marked. Each test gets a fresh PageRig and a page
 * built on the rig's services. It drives the page with the Choose, Edit and Button helpers. It
 * then reads back the page, its write list through PageProbe, the rig's parameter store and the
 * rig's prompt messages.
 */
#include "pages/AddressModePage.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "protocol/ParamText.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <map>

namespace mv47::test {
namespace {

// A new rig and page for each test, so store contents, selections and change marks never carry
// over from one test to the next.
class AddressModePageTest : public ::testing::Test {
protected:
    PageRig rig;
    // Declared after rig, so the rig is built first and destroyed last, and the services the page
    // holds outlive the page.
    AddressModePage page{rig.services};

    // Selects the entry in the named combo box. An ASSERT inside a void helper only returns from
    // the helper, so a missing entry is reported with its text while the calling test body goes
    // on.
    void Choose(const char* list, const QString& entry) {
        ASSERT_TRUE(SelectEntry(List(page, list), entry)) << entry.toStdString();
    }
};

// A new page shows the first of the ten modes, the HEX type and only the target address field with
// its caption. Combo1 is not marked, so building the page does not count as an edit.
TEST_F(AddressModePageTest, NewPageShowsTheFirstModeWithTheTargetAddress) {
    EXPECT_EQ(page.objectName(), QStringLiteral("Form8"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral(u"应用设置——串口地址模式"));
    EXPECT_EQ(List(page, "Combo1")->currentText(), QStringLiteral(u"GPRS透明固定"));
    EXPECT_EQ(List(page, "Combo2")->currentText(), QStringLiteral("HEX"));
    // ModeEntries is static, so the entry order is checked without a page. The write cases below
    // show that a mode's code is not its index: the first entry sends 9 and the second sends 0.
    EXPECT_EQ(AddressModePage::ModeEntries(),
              QStringList({QStringLiteral(u"GPRS透明固定"), QStringLiteral(u"GPRS透明回传"),
                           QStringLiteral(u"GPRS透明智能"), QStringLiteral(u"GPRS透明智能2"),
                           QStringLiteral(u"GPRS格式传输"), QStringLiteral(u"GPRS大包传输"),
                           QStringLiteral(u"短信透明传输"), QStringLiteral(u"短信格式传输"),
                           QStringLiteral(u"并存透明传输"), QStringLiteral(u"并存格式传输")}));
    EXPECT_TRUE(Shown(page, "Text4"));
    EXPECT_TRUE(Shown(page, "Label2"));
    EXPECT_FALSE(Shown(page, "Combo2"));
    EXPECT_FALSE(Shown(page, "Text5"));
    EXPECT_FALSE(IsMarked(List(page, "Combo1")));
}

// Each pair is a caption label and the input it must name as buddy, so a missing or swapped
// setBuddy fails with that label's name.
TEST_F(AddressModePageTest, EveryInputHasItsCaptionAsBuddy) {
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Combo1"}, {"Label2", "Text4"}, {"Label3", "Combo2"}, {"Label4", "Text1"},
        {"Label5", "Text2"},  {"Label6", "Text3"}, {"Label7", "Text5"}};
    for (const auto& [label, control] : captions)
        EXPECT_EQ(page.findChild<QLabel*>(QLatin1String(label))->buddy(), Control(page, control))
            << label;
    // Label4's text carries its inner spacing, so the whole string must match as written.
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              QStringLiteral(u"地址  长度："));
}

// Which fields each mode shows: the target address, the four smart-address fields, or the
// default phone number.
struct ModeFieldsCase {
    const char16_t* mode;
    // target covers Text4 and Label2; smart covers Combo2, Text1 to Text3 and Label3 to Label6;
    // phone covers Text5 and Label7.
    bool target;
    bool smart;
    bool phone;
};

class AddressModeFields : public AddressModePageTest,
                          public ::testing::WithParamInterface<ModeFieldsCase> {};

// Each case selects one mode and checks all three groups, so a mode must show its own group and
// hide the other two.
TEST_P(AddressModeFields, FollowTheSelectedMode) {
    const ModeFieldsCase& c = GetParam();
    Choose("Combo1", QString::fromUtf16(c.mode));
    EXPECT_EQ(Shown(page, "Text4"), c.target);
    EXPECT_EQ(Shown(page, "Label2"), c.target);
    for (const char* name :
         {"Combo2", "Label3", "Text1", "Label4", "Text2", "Label5", "Text3", "Label6"})
        EXPECT_EQ(Shown(page, name), c.smart) << name;
    EXPECT_EQ(Shown(page, "Text5"), c.phone);
    EXPECT_EQ(Shown(page, "Label7"), c.phone);
}

// Covers all ten entries. Three show the target address, the two smart modes show the smart
// fields, one shows the phone number, and four show none of the groups.
INSTANTIATE_TEST_SUITE_P(AllModes, AddressModeFields,
                         ::testing::Values(ModeFieldsCase{u"GPRS透明回传", true, false, false},
                                           ModeFieldsCase{u"GPRS透明智能", false, true, false},
                                           ModeFieldsCase{u"GPRS格式传输", false, false, false},
                                           ModeFieldsCase{u"GPRS大包传输", false, false, false},
                                           ModeFieldsCase{u"短信透明传输", false, false, true},
                                           ModeFieldsCase{u"短信格式传输", false, false, false},
                                           ModeFieldsCase{u"并存透明传输", true, false, false},
                                           ModeFieldsCase{u"并存格式传输", false, false, false},
                                           ModeFieldsCase{u"GPRS透明智能2", false, true, false},
                                           ModeFieldsCase{u"GPRS透明固定", true, false, false}));

// "设置" with the port closed: the write list, its frames and the store.
struct AddressWriteCase {
    const char* name;
    const char16_t* mode;
    const char* type;
    // Expected items in write order: id, shown text, spaced hex bytes, and a number that is 12
    // plus the byte count (13 for one byte, 14 for two, 18 for the six phone bytes).
    std::vector<SentItem> sent;
    // Slot numbers as ints: 38 mode, 39 target address, 40 start position, 41 address length, 42
    // group maximum, 43 type, 44 phone, as the cases and the fill test line up.
    std::vector<std::pair<int, QString>> stored; // after the set; every other slot stays "old"
};

class AddressModeWrite : public AddressModePageTest,
                         public ::testing::WithParamInterface<AddressWriteCase> {};

// Every field is given a known value, shown or hidden, so each case's write list and store reveal
// exactly which fields its mode takes.
TEST_P(AddressModeWrite, BuildsTheListAndStoresTheShownFields) {
    const AddressWriteCase& c = GetParam();
    // Seeds every slot from the mode slot through the phone slot with old. The loop relies on the
    // Slot values being consecutive ints.
    for (int slot = Slot::ApplicationMode; slot <= Slot::DefaultPhone; ++slot)
        ReadParamText(rig.state.Params, slot, QStringLiteral("old"));
    Choose("Combo1", QString::fromUtf16(c.mode));
    Choose("Combo2", QLatin1String(c.type));
    Edit(page, "Text4")->setText(QStringLiteral("1000"));
    Edit(page, "Text1")->setText(QStringLiteral("2"));
    Edit(page, "Text2")->setText(QStringLiteral("3"));
    Edit(page, "Text3")->setText(QStringLiteral("4"));
    Edit(page, "Text5")->setText(QStringLiteral("12345678901"));

    // Command3 is the set button. With the port closed it only builds the write list, stores the
    // values and prompts.
    Button(page, "Command3")->click();

    // WriteList turns the probed items into SentItem values, so they compare field by field with
    // the case.
    EXPECT_EQ(WriteList(PageProbe::WriteItems(page)), c.sent);
    // Builds the whole expected store: old everywhere, then the case's slots on top. A slot
    // written by mistake therefore fails as well.
    std::map<int, QString> expected;
    for (int slot = Slot::ApplicationMode; slot <= Slot::DefaultPhone; ++slot)
        expected[slot] = QStringLiteral("old");
    for (const auto& [slot, text] : c.stored)
        expected[slot] = text;
    for (const auto& [slot, text] : expected)
        EXPECT_EQ(ParamText(rig.state.Params, slot), text) << "slot " << slot;
    // Exactly one prompt, the saved-locally text. A second prompt, such as an error, would fail
    // here.
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SavedLocallyOnly});
    // A completed set clears the change marks it had.
    EXPECT_FALSE(IsMarked(List(page, "Combo1")));
    EXPECT_FALSE(IsMarked(Edit(page, "Text4")));
}

// Worked values: 1000 is 0x03E8 and is sent as 03 E8. The phone number's 11 digits get a leading 0
// to make 12, packed two per byte into six bytes. The smart modes write the type, then Text1,
// Text2 and Text3 under 000F05, 000F04 and 000F06. BCD and ASC send 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, AddressModeWrite,
    ::testing::Values(
        AddressWriteCase{"TargetAddress",
                         u"GPRS透明回传",
                         "HEX",
                         {{"000F02", "0", "00", 13}, {"000F03", "1000", "03 E8", 14}},
                         {{38, QStringLiteral(u"GPRS透明回传")}, {39, "1000"}}},
        AddressWriteCase{"FixedTarget",
                         u"GPRS透明固定",
                         "HEX",
                         {{"000F02", "9", "09", 13}, {"000F03", "1000", "03 E8", 14}},
                         {{38, QStringLiteral(u"GPRS透明固定")}, {39, "1000"}}},
        AddressWriteCase{"FormatOnlyTheMode",
                         u"GPRS格式传输",
                         "HEX",
                         {{"000F02", "2", "02", 13}},
                         {{38, QStringLiteral(u"GPRS格式传输")}}},
        AddressWriteCase{"BigPacket",
                         u"GPRS大包传输",
                         "HEX",
                         {{"000F02", "3", "03", 13}},
                         {{38, QStringLiteral(u"GPRS大包传输")}}},
        AddressWriteCase{
            "SmartTwoWithBcd",
            u"GPRS透明智能2",
            "BCD",
            {{"000F02", "8", "08", 13},
             {"000F07", "2", "02", 13},
             {"000F05", "2", "02", 13},
             {"000F04", "3", "03", 13},
             {"000F06", "4", "04", 13}},
            {{38, QStringLiteral(u"GPRS透明智能2")}, {43, "BCD"}, {41, "2"}, {40, "3"}, {42, "4"}}},
        AddressWriteCase{
            "SmartWithAsc",
            u"GPRS透明智能",
            "ASC",
            {{"000F02", "1", "01", 13},
             {"000F07", "0", "00", 13},
             {"000F05", "2", "02", 13},
             {"000F04", "3", "03", 13},
             {"000F06", "4", "04", 13}},
            {{38, QStringLiteral(u"GPRS透明智能")}, {43, "ASC"}, {41, "2"}, {40, "3"}, {42, "4"}}},
        AddressWriteCase{
            "SmsPhoneNumberAsBcd",
            u"短信透明传输",
            "HEX",
            {{"000F02", "4", "04", 13}, {"000F08", "12345678901", "01 23 45 67 89 01", 18}},
            {{38, QStringLiteral(u"短信透明传输")}, {44, "12345678901"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The query list does not follow the mode: even a mode that shows none of the fields asks for all
// seven ids, in id order.
TEST_F(AddressModePageTest, QueryAsksForAllSevenWhateverTheMode) {
    Choose("Combo1", QStringLiteral(u"GPRS格式传输"));
    EXPECT_EQ(page.QueryIds(),
              QStringList({"000F02", "000F03", "000F04", "000F05", "000F06", "000F07", "000F08"}));
}

// Seeds all seven slots and expects each control to take its slot, hidden ones included. Text2
// takes the start position and Text1 the address length.
TEST_F(AddressModePageTest, FillShowsTheStoreAndItsModeFields) {
    ReadParamText(rig.state.Params, Slot::ApplicationMode, QStringLiteral(u"短信透明传输"));
    ReadParamText(rig.state.Params, Slot::AddressType, QStringLiteral("BCD"));
    ReadParamText(rig.state.Params, Slot::TargetAddress, QStringLiteral("1000"));
    ReadParamText(rig.state.Params, Slot::StartPosition, QStringLiteral("3"));
    ReadParamText(rig.state.Params, Slot::AddressLength, QStringLiteral("2"));
    ReadParamText(rig.state.Params, Slot::GroupMaximum, QStringLiteral("4"));
    ReadParamText(rig.state.Params, Slot::DefaultPhone, QStringLiteral("13912345678"));

    // UpdataChange is the fill from the store. It sets the controls without marking them.
    page.UpdataChange();

    EXPECT_EQ(List(page, "Combo1")->currentText(), QStringLiteral(u"短信透明传输"));
    EXPECT_EQ(List(page, "Combo2")->currentText(), QStringLiteral("BCD"));
    EXPECT_EQ(Edit(page, "Text4")->text(), QStringLiteral("1000"));
    EXPECT_EQ(Edit(page, "Text2")->text(), QStringLiteral("3"));
    EXPECT_EQ(Edit(page, "Text1")->text(), QStringLiteral("2"));
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("4"));
    EXPECT_EQ(Edit(page, "Text5")->text(), QStringLiteral("13912345678"));
    // The stored mode picks the shown group: the phone field shows and the target address hides.
    EXPECT_TRUE(Shown(page, "Text5"));
    EXPECT_FALSE(Shown(page, "Text4"));
    for (const char* name : {"Combo1", "Combo2", "Text1", "Text2", "Text3", "Text4", "Text5"})
        EXPECT_FALSE(IsMarked(Control(page, name))) << name;
}

// A stored text that matches no entry, or an empty one, leaves that combo box on its current entry
// rather than clearing it.
TEST_F(AddressModePageTest, TextsNoListHoldsLeaveTheListsAsTheyWere) {
    Choose("Combo1", QStringLiteral(u"并存透明传输"));
    Choose("Combo2", QStringLiteral("ASC"));
    ReadParamText(rig.state.Params, Slot::ApplicationMode, QStringLiteral("unknown"));
    ReadParamText(rig.state.Params, Slot::AddressType, QString());
    page.UpdataChange();
    EXPECT_EQ(List(page, "Combo1")->currentText(), QStringLiteral(u"并存透明传输"));
    EXPECT_EQ(List(page, "Combo2")->currentText(), QStringLiteral("ASC"));
    // Because Combo1 stays on its current mode, that mode's target address field stays shown.
    EXPECT_TRUE(Shown(page, "Text4"));
    EXPECT_EQ(Edit(page, "Text4")->text(), QString()); // an empty store empties the fields
}

// Each edit made the way a user makes it marks its own control, and the untouched Text1 stays
// plain. SetBrack then clears every mark.
TEST_F(AddressModePageTest, EditsMarkTheirControlRed) {
    Edit(page, "Text4")->setText(QStringLiteral("5"));
    Choose("Combo1", QStringLiteral(u"GPRS透明智能"));
    Choose("Combo2", QStringLiteral("BCD"));
    for (const char* name : {"Text4", "Combo1", "Combo2"})
        EXPECT_TRUE(IsMarked(Control(page, name))) << name;
    EXPECT_FALSE(IsMarked(Edit(page, "Text1")));
    page.SetBrack();
    for (const char* name : {"Text4", "Combo1", "Combo2"})
        EXPECT_FALSE(IsMarked(Control(page, name))) << name;
}

} // namespace
} // namespace mv47::test
