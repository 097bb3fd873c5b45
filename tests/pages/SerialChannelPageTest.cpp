/*
 * Tests SerialChannelPage (Form10). They cover its initial lists and defaults, how the mode
 * buttons show the passive address and mark changes red, and what "设置" does with the port closed:
 * it builds the write list and stores the display texts. Further tests check the guard against a
 * missing baud rate, the fill from the store through UpdataChange, and a query answered by the
 * simulated module. Every test builds a fresh PageRig and page and reads the widgets by object
 * name.
 */
#include "pages/SerialChannelPage.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "protocol/ParamText.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <map>

namespace mv47::test {
namespace {

const QString On = QStringLiteral(u"开启");
const QString Off = QStringLiteral(u"关闭");

// The rig is declared before the page, so the page is built with the rig's services already in
// place.
class SerialChannelPageTest : public ::testing::Test {
protected:
    PageRig rig;
    SerialChannelPage page{rig.services};

    // Also checks that the label and the address box are shown or hidden together, so no case can
    // show one without the other.
    bool AddressShown() {
        EXPECT_EQ(Shown(page, "Label5"), Shown(page, "Text1"))
            << "the address shows with its label";
        return Shown(page, "Text1");
    }
    QStringList Entries(const char* name) {
        QStringList entries;
        for (int i = 0; i < List(page, name)->count(); ++i)
            entries << List(page, name)->itemText(i);
        return entries;
    }
    // These five controls are the ones a user can change on this page; after a load, a fill or a
    // write, none of them may stay marked.
    void ExpectNoRed() {
        for (const char* name : {"Combo2", "Combo3", "Option1", "Option2", "Text1"})
            EXPECT_FALSE(IsMarked(Control(page, name))) << name;
    }
};

// The fresh page shows every baud rate and line format, selects 9600 and N,8,1, hides the address,
// and ties each label to its control as buddy.
TEST_F(SerialChannelPageTest, LoadsWithTheConnectListsAt9600N81AndTheAddressHidden) {
    EXPECT_EQ(page.objectName(), QStringLiteral("Form10"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral(u"信道设置——串口信道"));
    EXPECT_EQ(page.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
              QStringLiteral(u"串口信道设置"));
    EXPECT_EQ(Entries("Combo2"), QStringList({"1200", "2400", "4800", "9600", "14400", "19200",
                                              "38400", "57600", "115200"}));
    EXPECT_EQ(Entries("Combo3"),
              QStringList({"N,8,1", "N,8,2", "O,8,1", "O,8,2", "E,8,1", "E,8,2"}));
    EXPECT_EQ(List(page, "Combo2")->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(List(page, "Combo3")->currentText(), QStringLiteral("N,8,1"));
    EXPECT_FALSE(AddressShown());
    EXPECT_EQ(Button(page, "Option1")->text(), QStringLiteral(u"主动模式"));
    EXPECT_EQ(Button(page, "Option2")->text(), QStringLiteral(u"被动模式"));
    const auto* label5 = page.findChild<QLabel*>(QStringLiteral("Label5"));
    EXPECT_EQ(label5->text(), QStringLiteral(u"被动地址："));
    EXPECT_EQ(label5->buddy(), Edit(page, "Text1"));
    // The baud and format labels have no object names checked here, so they are found by their
    // text.
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral(u"波特率：")) {
            EXPECT_EQ(label->buddy(), List(page, "Combo2"));
        }
        if (label->text() == QStringLiteral(u"格  式：")) {
            EXPECT_EQ(label->buddy(), List(page, "Combo3"));
        }
    }
    EXPECT_EQ(Edit(page, "Text1")->alignment(), Qt::AlignCenter);
    ExpectNoRed();
}

// Choosing passive shows the address; each mode button turns red when chosen while the other
// clears; changing the format marks Combo3.
TEST_F(SerialChannelPageTest, ModeOptionsShowTheAddressAndTurnRedInTurn) {
    Button(page, "Option2")->click();
    EXPECT_TRUE(AddressShown());
    EXPECT_TRUE(IsMarked(Control(page, "Option2")));
    EXPECT_FALSE(IsMarked(Control(page, "Option1")));

    Button(page, "Option1")->click();
    EXPECT_FALSE(AddressShown());
    EXPECT_TRUE(IsMarked(Control(page, "Option1")));
    EXPECT_FALSE(IsMarked(Control(page, "Option2")));

    // Index 2 is O,8,1, which differs from the default N,8,1.
    List(page, "Combo3")->setCurrentIndex(2);
    EXPECT_TRUE(IsMarked(Control(page, "Combo3")));
}

// "设置" with the port closed: the list, its frames and the store.
struct SerialWriteCase {
    const char* name;
    const char* baud;
    const char* format;
    // An empty string leaves the fresh page as it is, and a fresh page is in active mode.
    const char* option; // "" leaves the fresh page's options alone
    const char* address;
    std::vector<SentItem> sent;
    // Slots not named in the map go unchecked; "old" is the text the test put there before the
    // write.
    std::map<int, QString> stored; // slots 35..37 ("old" where the set leaves them)
};

class SerialChannelWrite : public SerialChannelPageTest,
                           public ::testing::WithParamInterface<SerialWriteCase> {};

// All three slots start as "old", so the test can see which ones the write replaces.
TEST_P(SerialChannelWrite, BuildsTheListAndStoresTheDisplayTexts) {
    const SerialWriteCase& c = GetParam();
    for (int slot : {Slot::SerialSetting, Slot::PassiveMode, Slot::PassiveAddress})
        ReadParamText(rig.state.Params, slot, QStringLiteral("old"));
    ASSERT_TRUE(SelectEntry(List(page, "Combo2"), QLatin1String(c.baud)));
    ASSERT_TRUE(SelectEntry(List(page, "Combo3"), QLatin1String(c.format)));
    if (*c.option != '\0')
        Button(page, c.option)->click();
    Edit(page, "Text1")->setText(QLatin1String(c.address));

    Button(page, "Command3")->click();

    // Checks the list the page handed its write job, not the frames on the port, which stays
    // closed.
    EXPECT_EQ(WriteList(PageProbe::WriteItems(page)), c.sent);
    for (const auto& [slot, text] : c.stored)
        EXPECT_EQ(ParamText(rig.state.Params, slot), text) << "slot " << slot;
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SavedLocallyOnly});
    ExpectNoRed();
}

// The baud is sent padded to six digits with a comma before the format, and stored without that
// comma. Only passive mode adds the address item, 300 sent as 01 2C. In active mode the address
// slot keeps "old".
INSTANTIATE_TEST_SUITE_P(
    Modes, SerialChannelWrite,
    ::testing::Values(
        SerialWriteCase{"ActiveSendsTheSettingAndTheSwitch",
                        "115200",
                        "E,8,2",
                        "Option1",
                        "300",
                        {{"000E00", "115200,E,8,2", "07 0B", 14}, {"000E01", "0", "00", 13}},
                        {{35, "115200E,8,2"}, {36, Off}, {37, "old"}}},
        SerialWriteCase{"PassiveAddsTheAddress",
                        "9600",
                        "N,8,1",
                        "Option2",
                        "300",
                        {{"000E00", "009600,N,8,1", "00 06", 14},
                         {"000E01", "1", "01", 13},
                         {"000E02", "300", "01 2C", 14}},
                        {{35, "009600N,8,1"}, {36, On}, {37, "300"}}},
        SerialWriteCase{"NoModeChosenIsActive",
                        "1200",
                        "O,8,2",
                        "",
                        "7",
                        {{"000E00", "001200,O,8,2", "06 03", 14}, {"000E01", "0", "00", 13}},
                        {{35, "001200O,8,2"}, {36, Off}, {37, "old"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a baud rate, the guard shows its text before any list is built and leaves the store as
// it was.
TEST_F(SerialChannelPageTest, WithoutABaudRateTheGuardStopsTheWrite) {
    ReadParamText(rig.state.Params, Slot::SerialSetting, QStringLiteral("old"));
    List(page, "Combo2")->setCurrentIndex(-1);

    Button(page, "Command3")->click();

    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"未选择波特率或格式！")}));
    EXPECT_TRUE(PageProbe::WriteItems(page).isEmpty()) << "no list was built";
    EXPECT_EQ(ParamText(rig.state.Params, Slot::SerialSetting), QStringLiteral("old"));
}

// The fill from the store; the page starts at 2400 "E,8,1", passive, address 5. The address shows
// the store's text whatever the mode, so choosing passive mode shows the stored address.
struct SerialFillCase {
    const char* name;
    const char16_t* setting;
    const char16_t* passive;
    const char* address;
    const char* baudShown;
    const char* formatShown;
    bool passiveSelected;
    const char* addressShown;
};

class SerialChannelFill : public SerialChannelPageTest,
                          public ::testing::WithParamInterface<SerialFillCase> {};

// The page is first put into a state unlike most stores, so each case shows what the fill replaces
// and what it keeps.
TEST_P(SerialChannelFill, ShowsWhatTheListsKnowAndKeepsTheRest) {
    const SerialFillCase& c = GetParam();
    SelectEntry(List(page, "Combo2"), QStringLiteral("2400"));
    SelectEntry(List(page, "Combo3"), QStringLiteral("E,8,1"));
    Button(page, "Option2")->click();
    Edit(page, "Text1")->setText(QStringLiteral("5"));
    ReadParamText(rig.state.Params, Slot::SerialSetting, QString::fromUtf16(c.setting));
    ReadParamText(rig.state.Params, Slot::PassiveMode, QString::fromUtf16(c.passive));
    ReadParamText(rig.state.Params, Slot::PassiveAddress, QLatin1String(c.address));

    // Fills the page from the store and clears the change marks.
    page.UpdataChange();

    EXPECT_EQ(List(page, "Combo2")->currentText(), QLatin1String(c.baudShown));
    EXPECT_EQ(List(page, "Combo3")->currentText(), QLatin1String(c.formatShown));
    EXPECT_EQ(Button(page, "Option2")->isChecked(), c.passiveSelected);
    EXPECT_EQ(Button(page, "Option1")->isChecked(), !c.passiveSelected);
    EXPECT_EQ(AddressShown(), c.passiveSelected);
    EXPECT_EQ(Edit(page, "Text1")->text(), QLatin1String(c.addressShown));
    ExpectNoRed();
}

// A baud, format or mode text the lists do not know leaves that control as it was. The address
// shows the stored text even when it is empty. A baud with no format changes only the baud.
INSTANTIATE_TEST_SUITE_P(
    Stores, SerialChannelFill,
    ::testing::Values(
        SerialFillCase{"ActiveAt19200O81", u"019200O,8,1", u"关闭", "9", "19200", "O,8,1", false,
                       "9"},
        SerialFillCase{"PassiveTakesTheAddress", u"115200E,8,2", u"开启", "300", "115200", "E,8,2",
                       true, "300"},
        SerialFillCase{"UnknownTextsLeaveTheLists", u"000300X,9,9", u"其他", "9", "2400", "E,8,1",
                       true, "9"},
        SerialFillCase{"EmptyStoreLeavesTheLists", u"", u"", "", "2400", "E,8,1", true, ""},
        SerialFillCase{"BaudWithoutFormat", u"038400", u"关闭", "", "38400", "E,8,1", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads the three items in order, stores the line setting as a six-digit baud followed by the
// format, and fills the page: 19200, O,8,1, passive, and 300 (0x012C).
TEST_F(SerialChannelPageTest, QueryReadsTheModulesLineAndMode) {
    ASSERT_TRUE(rig.module.SetValue(u"000E00", QByteArray("\x01\x08", 2))); // O,8,1 at 19200
    ASSERT_TRUE(rig.module.SetValue(u"000E01", QByteArray(1, '\x01')));
    ASSERT_TRUE(rig.module.SetValue(u"000E02", QByteArray("\x01\x2C", 2)));
    // The port is opened at the module's own line setting.
    ASSERT_TRUE(rig.link.OpenPort(PortAddress::Local(1), QStringLiteral("19200,O,8,1")));

    Button(page, "Command2")->click();
    EXPECT_EQ(rig.state.LinkTask, TaskCode::SerialChannelQuery);
    const auto log = rig.Run(2000);

    QStringList ids;
    for (const PageRig::Sent& sent : log)
        ids << sent.id;
    EXPECT_EQ(ids, QStringList({"000E00", "000E01", "000E02"}));
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"参数读取完成！")}));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::SerialSetting), QStringLiteral("019200O,8,1"));
    EXPECT_EQ(List(page, "Combo2")->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(List(page, "Combo3")->currentText(), QStringLiteral("O,8,1"));
    EXPECT_TRUE(Button(page, "Option2")->isChecked());
    EXPECT_EQ(Edit(page, "Text1")->text(), QStringLiteral("300"));
}

} // namespace
} // namespace mv47::test
