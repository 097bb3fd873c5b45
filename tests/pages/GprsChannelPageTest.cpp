/*
 * Checks the GPRS channel page: its captions, list entries and length limits, the fields and marks
 * each of the three server choices shows, when the identity frame Frame2 shows, the write list and
 * store for each server choice, the group number conversion between box and store, the fill from
 * the store, and a full query against the rig's module. Closed-port tests click Command3, then
 * read the page's write list through PageProbe along with the rig's store and prompts. Open-port
 * tests call rig.OpenPort, start a task with a button and pump it with rig.Run, which returns the
 * log of sent items. TextBytes, TextItem and OwnItems build the expected items that the cases
 * compare against.
 */
#include "pages/GprsChannelPage.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/GroupNumber.h"
#include "pages/PageWidgets.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCodec.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <map>

namespace mv47::test {
namespace {

// The spaced hex of a text value: its length byte and one byte per character.
QString TextBytes(const QString& text) {
    // Example: a single space gives 01 20, that is a length byte of 1 followed by the space.
    QByteArray bytes(1, char(text.size()));
    bytes += text.toLatin1();
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

SentItem TextItem(const char* id, const QString& text) {
    // The last number is 13 plus the text length. Since the length byte adds one, this is 12 plus
    // the byte count, as for the other items.
    return {QLatin1String(id), text, TextBytes(text), 13 + int(text.size())};
}

class GprsChannelPageTest : public ::testing::Test {
protected:
    PageRig rig;
    GprsChannelPage page{rig.services};

    QGroupBox* Frame2() { return page.findChild<QGroupBox*>(QStringLiteral("Frame2")); }
    // isVisibleTo the page judges visibility relative to the page, so it works even though the
    // page itself is never shown.
    bool Frame2Shown() { return Frame2()->isVisibleTo(&page); }
    // Shown with its caption label.
    bool FieldShown(const char* name) {
        const QWidget* box = Control(page, name);
        // Every label naming the box as buddy must match the box's visibility, so a field hidden
        // without its caption, or the reverse, fails here.
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->buddy() == box) {
                EXPECT_EQ(label->isVisibleTo(&page), box->isVisibleTo(&page)) << name;
            }
        }
        return box->isVisibleTo(&page);
    }
    void ExpectNoRed() {
        // Checks only controls named Text, Combo or Option, the ones that carry change marks.
        // Labels, frames and buttons are skipped.
        for (QWidget* control : page.findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Combo")) ||
                name.startsWith(QLatin1String("Option"))) {
                EXPECT_FALSE(IsMarked(control)) << name.toStdString();
            }
        }
    }
    // Fills the six fields every write takes.
    void SetOwnFields() {
        Edit(page, "Text1")->setText(QStringLiteral("4660"));
        Edit(page, "Text3")->setText(QStringLiteral("300"));
        Edit(page, "Text4")->setText(QStringLiteral("60"));
        Edit(page, "Text5")->setText(QStringLiteral("3"));
        Edit(page, "Text13")->setText(QStringLiteral("4"));
        Edit(page, "Text12")->setText(QStringLiteral("30"));
    }
};

// Expected items for SetOwnFields, in write order. 4660 is 0x1234, the group number 300 goes as
// the four bytes of 0x12C, and 60 and 30 are 3C and 1E. Text2, the read-only inner code, is not
// written.
std::vector<SentItem> OwnItems() {
    return {{"000D01", "4660", "12 34", 14}, {"000D03", "0000012C", "00 00 01 2C", 16},
            {"00080E", "60", "3C", 13},      {"00080D", "3", "03", 13},
            {"00080B", "4", "04", 13},       {"00080C", "30", "1E", 13}};
}

TEST_F(GprsChannelPageTest, LoadsItsControlsWithCaptionsAndFrame2Hidden) {
    EXPECT_EQ(page.objectName(), QStringLiteral("Form11"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral(u"信道设置——GPRS信道"));
    EXPECT_EQ(page.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
              QStringLiteral(u"GPRS信道设置"));
    EXPECT_EQ(Frame2()->title(), QStringLiteral(u"岚蔚服务器信息"));
    // IdentityFrame must return the same Frame2 that is found by name.
    EXPECT_EQ(page.IdentityFrame(), Frame2());
    EXPECT_FALSE(Frame2Shown());

    const std::pair<const char*, const char16_t*> captions[] = {
        {"Text1", u"身 份  地 址："}, {"Text2", u"内    码："},  {"Text3", u"组号："},
        {"Text4", u"心 跳  时 间："}, {"Text5", u"失败次数："},  {"Text13", u"注册失败次数："},
        {"Text12", u"间隔时间："},    {"Combo1", u"网络模式："}, {"Combo2", u"主备通道："},
        {"Text7", u"主服务IP："},     {"Text6", u"主端口："},    {"Text10", u"主 域 名："},
        {"Text9", u"备服务IP："},     {"Text8", u"备端口："},    {"Text11", u"备 域 名："},
        {"Option1", u"中心站方式："}};
    // Each control must have exactly one caption label naming it as buddy, and every line edit
    // among them is centred.
    for (const auto& [name, caption] : captions) {
        int found = 0;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->buddy() == Control(page, name)) {
                EXPECT_EQ(label->text(), QString::fromUtf16(caption)) << name;
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << name;
        if (auto* box = Edit(page, name)) {
            EXPECT_EQ(box->alignment(), Qt::AlignCenter) << name;
        }
    }
    EXPECT_EQ(Button(page, "Option1")->text(), QStringLiteral(u"自建服务器"));
    EXPECT_EQ(Button(page, "Option3")->text(), QStringLiteral(u"公共服务器1"));
    EXPECT_EQ(Button(page, "Option2")->text(), QStringLiteral(u"公共服务器2"));
    EXPECT_EQ(List(page, "Combo1")->itemText(0), QStringLiteral("UDP"));
    EXPECT_EQ(List(page, "Combo1")->itemText(1), QStringLiteral("TCP"));
    EXPECT_EQ(List(page, "Combo1")->currentIndex(), 0);
    EXPECT_EQ(List(page, "Combo2")->itemText(0), QStringLiteral(u"单通道"));
    EXPECT_EQ(List(page, "Combo2")->itemText(1), QStringLiteral(u"主备通道"));
    EXPECT_EQ(List(page, "Combo2")->currentIndex(), 0);
    EXPECT_TRUE(Edit(page, "Text2")->isReadOnly());
    // Both domain boxes cap at 88 characters. That is the longest text MakeWriteCommand still fits
    // into one command, as the 88 and 89 checks below show.
    EXPECT_EQ(Edit(page, "Text10")->maxLength(), 88);
    EXPECT_EQ(Edit(page, "Text11")->maxLength(), 88);
    EXPECT_TRUE(MakeWriteCommand(QStringLiteral("000804"), QString(88, u'a')).Fits());
    EXPECT_FALSE(MakeWriteCommand(QStringLiteral("000804"), QString(89, u'a')).Fits());
    ExpectNoRed();
}

// What each server choice shows.
struct ChoiceCase {
    const char* option;
    bool networkMode;
    bool channel;
    bool servers;
    bool identityReadOnly;
};

class GprsServerChoiceView : public GprsChannelPageTest,
                             public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GprsServerChoiceView, ShowsTheFieldsOfTheChoiceAndMarksOnlyIt) {
    const ChoiceCase& c = GetParam();
    // Clicks the other two choices first so each gets marked, then the chosen one. The choice must
    // clear those marks and leave only itself marked.
    for (const char* other : {"Option1", "Option3", "Option2"}) {
        if (other != std::string_view(c.option))
            Button(page, other)->click(); // a red mark the choice must clear
    }
    Button(page, c.option)->click();

    EXPECT_EQ(FieldShown("Combo1"), c.networkMode);
    EXPECT_EQ(FieldShown("Combo2"), c.channel);
    for (const char* name : {"Text7", "Text6", "Text10", "Text9", "Text8", "Text11"})
        EXPECT_EQ(FieldShown(name), c.servers) << name;
    EXPECT_EQ(Edit(page, "Text1")->isReadOnly(), c.identityReadOnly);
    for (const char* name : {"Option1", "Option3", "Option2"})
        EXPECT_EQ(IsMarked(Control(page, name)), name == std::string_view(c.option)) << name;
}

// Own server shows every field and keeps the identity address editable. Public server 1 shows only
// the network mode. Public server 2 shows none of them and makes Text1 read-only.
INSTANTIATE_TEST_SUITE_P(Choices, GprsServerChoiceView,
                         ::testing::Values(ChoiceCase{"Option1", true, true, true, false},
                                           ChoiceCase{"Option3", true, false, false, false},
                                           ChoiceCase{"Option2", false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.option); });

// The stored server type checks Option2 on fill, but Frame2 shows only once rig.state.LinkTask is
// Connected. After that, clicking either public choice keeps it shown, and only Option1 hides it.
TEST_F(GprsChannelPageTest, Frame2ShowsForPublicServer2AndOnlyOwnServerHidesIt) {
    ReadParamText(rig.state.Params, Slot::ServerType, QStringLiteral(u"岚蔚"));
    rig.state.LinkTask = TaskCode::NoLink;
    page.UpdataChange();
    EXPECT_TRUE(Button(page, "Option2")->isChecked());
    EXPECT_FALSE(Frame2Shown()) << "offline the identity change is not offered";

    rig.state.LinkTask = TaskCode::Connected;
    page.UpdataChange();
    EXPECT_TRUE(Frame2Shown());
    ExpectNoRed();

    Button(page, "Option3")->click();
    EXPECT_TRUE(Frame2Shown());
    Button(page, "Option2")->click();
    EXPECT_TRUE(Frame2Shown());
    Button(page, "Option1")->click();
    EXPECT_FALSE(Frame2Shown());
}

// A public server's write fixes the main address, port and domain; the page shows them greyed
// where the own server's rows would be, following the network mode, and lets nobody edit them.
TEST_F(GprsChannelPageTest, PublicServersShowTheAddressPortAndHostTheyWillWrite) {
    // Each case selects a choice, then a network mode, and reads the three fixed boxes. Public
    // server 1 shows port 10000 for TCP and 20000 for UDP; public server 2 shows 2573 even with
    // UDP selected.
    const struct {
        const char* option;
        const char* networkMode;
        QString host;
        QString port;
    } cases[] = {
        {"Option3", "TCP", PublicServer1Host, QStringLiteral("10000")},
        {"Option3", "UDP", PublicServer1Host, QStringLiteral("20000")},
        {"Option2", "UDP", PublicServer2Host, QStringLiteral("2573")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.option) + " " + each.networkMode);
        Button(page, each.option)->click();
        ASSERT_TRUE(SelectEntry(List(page, "Combo1"), QLatin1String(each.networkMode)));
        const std::pair<const char*, QString> shown[] = {{"FixedIp", QStringLiteral("0.0.0.0")},
                                                         {"FixedPort", each.port},
                                                         {"FixedHost", each.host}};
        for (const auto& [name, text] : shown) {
            EXPECT_TRUE(FieldShown(name)) << name;
            EXPECT_EQ(Edit(page, name)->text(), text) << name;
            EXPECT_TRUE(Edit(page, name)->isReadOnly()) << name;
        }
    }
    // Choosing the own server hides all three fixed boxes again.
    Button(page, "Option1")->click();
    for (const char* name : {"FixedIp", "FixedPort", "FixedHost"})
        EXPECT_FALSE(FieldShown(name)) << name;
}

// The message callback records Frame2 at the moment the done text appears, so the frame must still
// be hidden then and shown afterwards.
TEST_F(GprsChannelPageTest, Frame2ShowsWhenAWriteForPublicServer2Completes) {
    ASSERT_TRUE(rig.OpenPort());
    SetOwnFields();
    Button(page, "Option2")->click();
    bool shownAtDoneText = true;
    rig.prompts.onMessage = [&](const QString&) { shownAtDoneText = Frame2Shown(); };

    Button(page, "Command3")->click();
    EXPECT_EQ(rig.state.LinkTask, TaskCode::GprsChannelWrite);
    const auto log = rig.Run(3000);

    // Twelve sent items: the six own items and the six public-server-2 items.
    EXPECT_EQ(log.size(), 12U);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"参数设置完成！")}));
    EXPECT_FALSE(shownAtDoneText) << "the frame shows after the done text";
    EXPECT_TRUE(Frame2Shown());
    // The module now holds port 2573 as 0A 0D and the server type byte 01 that the public-server-2
    // write sends.
    EXPECT_EQ(rig.module.Value(u"000803"), QByteArray("\x0A\x0D", 2));
    EXPECT_EQ(rig.module.Value(u"000813"), QByteArray(1, '\x01'));
}

// Public server 1 completes the same write and leaves Frame2 hidden.
TEST_F(GprsChannelPageTest, AWriteForPublicServer1LeavesFrame2Hidden) {
    ASSERT_TRUE(rig.OpenPort());
    SetOwnFields();
    Button(page, "Option3")->click();
    Button(page, "Command3")->click();
    rig.Run(3000);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"参数设置完成！")}));
    EXPECT_FALSE(Frame2Shown());
}

// "设置" with the port closed, per server choice.
struct GprsWriteCase {
    const char* name;
    const char* option; // "" leaves the fresh page without a choice
    const char* networkMode;
    std::vector<SentItem> serverItems; // after the six common items
    std::map<int, QString> stored;     // network slots after the set ("old" where left)
};

class GprsChannelWrite : public GprsChannelPageTest,
                         public ::testing::WithParamInterface<GprsWriteCase> {};

// Seeds the network slots and the server type slot with old, then sets every field. It checks both
// the six own values and which network slots each choice stores.
TEST_P(GprsChannelWrite, WritesTheChoicesSettingsAndStoresWhatItOwns) {
    const GprsWriteCase& c = GetParam();
    for (int slot = Slot::NetworkMode; slot <= Slot::BackupDomain; ++slot)
        ReadParamText(rig.state.Params, slot, QStringLiteral("old"));
    ReadParamText(rig.state.Params, Slot::ServerType, QStringLiteral("old"));
    SetOwnFields();
    if (*c.option != '\0')
        Button(page, c.option)->click();
    // For public server 2 this selection has no effect on the write: the case expects TCP to be
    // sent although UDP is selected.
    SelectEntry(List(page, "Combo1"), QLatin1String(c.networkMode));
    SelectEntry(List(page, "Combo2"), QStringLiteral(u"主备通道"));
    // The server boxes get values in every case, so only the own-server case sends them. Text10 is
    // left empty to show the space that is sent in its place.
    Edit(page, "Text7")->setText(QStringLiteral("10.1.2.3"));
    Edit(page, "Text6")->setText(QStringLiteral("5000"));
    Edit(page, "Text10")->setText(QString());
    Edit(page, "Text9")->setText(QStringLiteral("10.1.2.4"));
    Edit(page, "Text8")->setText(QStringLiteral("5001"));
    Edit(page, "Text11")->setText(QStringLiteral("backup.example.net"));

    Button(page, "Command3")->click();

    std::vector<SentItem> expected = OwnItems();
    expected.insert(expected.end(), c.serverItems.begin(), c.serverItems.end());
    EXPECT_EQ(WriteList(PageProbe::WriteItems(page)), expected);
    // Own values land in fixed slots: 29 the identity address, 31 the group number as eight hex
    // digits, 23 the heartbeat, 22 the failure count, and 20 and 21 from Text13 and Text12.
    const std::map<int, QString> own = {{29, "4660"}, {31, "0000012C"}, {23, "60"},
                                        {22, "3"},    {20, "4"},        {21, "30"}};
    for (const auto& [slot, text] : own)
        EXPECT_EQ(ParamText(rig.state.Params, slot), text) << "slot " << slot;
    // Slots 10 to 17 and 28 are checked one by one; each holds either the case's value or still
    // old.
    for (int slot : {10, 11, 12, 13, 14, 15, 16, 17, 28}) {
        const auto stored = c.stored.find(slot);
        EXPECT_EQ(ParamText(rig.state.Params, slot),
                  stored == c.stored.end() ? QStringLiteral("old") : stored->second)
            << "slot " << slot;
    }
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SavedLocallyOnly});
    ExpectNoRed();
}

INSTANTIATE_TEST_SUITE_P(
    Servers, GprsChannelWrite,
    ::testing::Values(
        GprsWriteCase{"OwnServerSendsItsFieldsAndASpaceForAnEmptyDomain",
                      "Option1",
                      "TCP",
                      {{"000813", QStringLiteral(u"自建"), "00", 13},
                       {"000801", "TCP", "00", 13},
                       {"000805", QStringLiteral(u"主备通道"), "01", 13},
                       {"000802", "10.1.2.3", "0A 01 02 03", 16},
                       {"000803", "5000", "13 88", 14},
                       {"000804", " ", "01 20", 14},
                       {"000806", "10.1.2.4", "0A 01 02 04", 16},
                       {"000807", "5001", "13 89", 14},
                       TextItem("000808", QStringLiteral("backup.example.net"))},
                      {{28, QStringLiteral(u"自建")},
                       {10, "TCP"},
                       {14, QStringLiteral(u"主备通道")},
                       {11, "10.1.2.3"},
                       {12, "5000"},
                       {13, " "},
                       {15, "10.1.2.4"},
                       {16, "5001"},
                       {17, "backup.example.net"}}},
        GprsWriteCase{"PublicServer1WithTcpUsesPort10000",
                      "Option3",
                      "TCP",
                      {{"000813", QStringLiteral(u"MV47服务器"), "00", 13},
                       {"000801", "TCP", "00", 13},
                       {"000805", QStringLiteral(u"单通道"), "00", 13},
                       {"000802", "0.0.0.0", "00 00 00 00", 16},
                       {"000803", "10000", "27 10", 14},
                       TextItem("000804", PublicServer1Host)},
                      {{28, QStringLiteral(u"MV47服务器")}, {10, "TCP"}, {13, PublicServer1Host}}},
        GprsWriteCase{"PublicServer1WithUdpUsesPort20000",
                      "Option3",
                      "UDP",
                      {{"000813", QStringLiteral(u"MV47服务器"), "00", 13},
                       {"000801", "UDP", "01", 13},
                       {"000805", QStringLiteral(u"单通道"), "00", 13},
                       {"000802", "0.0.0.0", "00 00 00 00", 16},
                       {"000803", "20000", "4E 20", 14},
                       TextItem("000804", PublicServer1Host)},
                      {{28, QStringLiteral(u"MV47服务器")}, {10, "UDP"}, {13, PublicServer1Host}}},
        GprsWriteCase{"NoChoiceWritesPublicServer1",
                      "",
                      "UDP",
                      {{"000813", QStringLiteral(u"MV47服务器"), "00", 13},
                       {"000801", "UDP", "01", 13},
                       {"000805", QStringLiteral(u"单通道"), "00", 13},
                       {"000802", "0.0.0.0", "00 00 00 00", 16},
                       {"000803", "20000", "4E 20", 14},
                       TextItem("000804", PublicServer1Host)},
                      {{28, QStringLiteral(u"MV47服务器")}, {10, "UDP"}, {13, PublicServer1Host}}},
        GprsWriteCase{"PublicServer2WritesFixedTcpSettings",
                      "Option2",
                      "UDP",
                      {{"000813", QStringLiteral(u"岚蔚"), "01", 13},
                       {"000801", "TCP", "00", 13},
                       {"000805", QStringLiteral(u"单通道"), "00", 13},
                       {"000802", "0.0.0.0", "00 00 00 00", 16},
                       {"000803", "2573", "0A 0D", 14},
                       TextItem("000804", PublicServer2Host)},
                      {{28, QStringLiteral(u"岚蔚")}, {13, PublicServer2Host}}}),
    [](const auto& info) { return std::string(info.param.name); });

// After an own-server write, each empty domain box holds the space that was sent for it.
TEST_F(GprsChannelPageTest, OwnServerWriteLeavesASpaceInAnEmptyDomainBox) {
    Button(page, "Option1")->click();
    Button(page, "Command3")->click();
    EXPECT_EQ(Edit(page, "Text10")->text(), QStringLiteral(" "));
    EXPECT_EQ(Edit(page, "Text11")->text(), QStringLiteral(" "));
}

// The group number box and the eight hex digits of the store.
struct GroupNumberCase {
    const char* box;
    const char* hexDigits;
    // Set when the text parses as a number outside 0 to 4294967295. Text that is not a number
    // falls back to zero without it.
    bool outOfRange;
};

class GroupNumberFromBoxTest : public ::testing::TestWithParam<GroupNumberCase> {};

// Checks the eight uppercase hex digits and the range flag for each box text.
TEST_P(GroupNumberFromBoxTest, ConvertsOrFallsBackToZero) {
    const GroupNumberConversion conversion =
        GroupNumberFromBox(QString::fromLatin1(GetParam().box));
    EXPECT_EQ(conversion.hexDigits, QLatin1String(GetParam().hexDigits));
    EXPECT_EQ(conversion.outOfRange, GetParam().outOfRange);
}

// Traced: 300 is 0x12C, giving 0000012C. Spaces around a number and leading zeros are accepted,
// and -0 counts as zero. 4294967296, -1 and the 23-digit number are flagged and give zero. Empty,
// abc and 12abc give zero without the flag.
INSTANTIATE_TEST_SUITE_P(
    Texts, GroupNumberFromBoxTest,
    ::testing::Values(
        GroupNumberCase{"300", "0000012C", false}, GroupNumberCase{"4294967295", "FFFFFFFF", false},
        GroupNumberCase{"0", "00000000", false}, GroupNumberCase{" 12 ", "0000000C", false},
        GroupNumberCase{"-0", "00000000", false}, GroupNumberCase{"4294967296", "00000000", true},
        GroupNumberCase{"-1", "00000000", true},
        GroupNumberCase{"000000000000000000001", "00000001", false},
        GroupNumberCase{"99999999999999999999999", "00000000", true},
        GroupNumberCase{"", "00000000", false}, GroupNumberCase{"abc", "00000000", false},
        GroupNumberCase{"12abc", "00000000", false}));

// The reverse direction needs exactly eight hex digits: 0000012C shows as 300 and empty shows as
// 0. 12C is too short and G is not a hex digit, so both give nullopt.
TEST(GroupNumberForBoxTest, ShowsEightHexDigitsAsDecimal) {
    EXPECT_EQ(GroupNumberForBox(QStringLiteral("0000012C")), QStringLiteral("300"));
    EXPECT_EQ(GroupNumberForBox(QStringLiteral("FFFFFFFF")), QStringLiteral("4294967295"));
    EXPECT_EQ(GroupNumberForBox(QStringLiteral("00000001")), QStringLiteral("1"));
    EXPECT_EQ(GroupNumberForBox(QString()), QStringLiteral("0"));
    EXPECT_EQ(GroupNumberForBox(QStringLiteral("12C")), std::nullopt);
    EXPECT_EQ(GroupNumberForBox(QStringLiteral("0000G12C")), std::nullopt);
}

// An out-of-range number prompts first, and then the set goes on. The box and store hold zero, and
// the second write item, 000D03, sends four zero bytes. The range text comes before
// SavedLocallyOnly.
TEST_F(GprsChannelPageTest, GroupNumberAboveTheRangeIsToldAndWrittenAsZero) {
    SetOwnFields();
    Edit(page, "Text3")->setText(QStringLiteral("4294967296"));
    Button(page, "Command3")->click();

    EXPECT_EQ(
        rig.prompts.Messages(),
        QStringList({QStringLiteral(u"数组的有效值应在0到4294967295之间！\n\r组号将被设置为0!"),
                     SavedLocallyOnly}));
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("0"));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::GroupNumber), QStringLiteral("00000000"));
    EXPECT_EQ(WriteList(PageProbe::WriteItems(page))[1],
              (SentItem{"000D03", "00000000", "00 00 00 00", 16}));
}

// The fill from the store; the page starts with its load state and sentinel texts in the
// network boxes.
struct GprsFillCase {
    const char* name;
    const char16_t* serverType;
    const char* optionSelected;
    bool networkFilled; // Combo1 from slot 10
    bool serversFilled; // Combo2 and the six boxes
};

class GprsChannelFill : public GprsChannelPageTest,
                        public ::testing::WithParamInterface<GprsFillCase> {};

// The six server boxes start as before and Text3 as 77, so any box the fill leaves untouched shows
// up. 0000012C from the store shows as 300 in Text3.
TEST_P(GprsChannelFill, SelectsTheServerAndFillsWhatItShows) {
    const GprsFillCase& c = GetParam();
    for (const char* name : {"Text7", "Text6", "Text10", "Text9", "Text8", "Text11"})
        Edit(page, name)->setText(QStringLiteral("before"));
    Edit(page, "Text3")->setText(QStringLiteral("77"));
    ReadParamText(rig.state.Params, Slot::ServerType, QString::fromUtf16(c.serverType));
    ReadParamText(rig.state.Params, Slot::IdentityAddress, QStringLiteral("4660"));
    ReadParamText(rig.state.Params, Slot::InternalCode, QStringLiteral("1"));
    ReadParamText(rig.state.Params, Slot::GroupNumber, QStringLiteral("0000012C"));
    ReadParamText(rig.state.Params, Slot::HeartbeatTime, QStringLiteral("60"));
    ReadParamText(rig.state.Params, Slot::NetworkMode, QStringLiteral("TCP"));
    ReadParamText(rig.state.Params, Slot::ChannelMode, QStringLiteral(u"主备通道"));
    ReadParamText(rig.state.Params, Slot::MainServerIp, QStringLiteral("10.0.0.1"));
    ReadParamText(rig.state.Params, Slot::BackupDomain, QStringLiteral("b.example.net"));

    page.UpdataChange();

    EXPECT_TRUE(Button(page, c.optionSelected)->isChecked());
    EXPECT_EQ(Edit(page, "Text1")->text(), QStringLiteral("4660"));
    EXPECT_EQ(Edit(page, "Text2")->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("300"));
    EXPECT_EQ(Edit(page, "Text4")->text(), QStringLiteral("60"));
    EXPECT_EQ(List(page, "Combo1")->currentText(),
              c.networkFilled ? QStringLiteral("TCP") : QStringLiteral("UDP"));
    EXPECT_EQ(List(page, "Combo2")->currentText(),
              c.serversFilled ? QStringLiteral(u"主备通道") : QStringLiteral(u"单通道"));
    EXPECT_EQ(Edit(page, "Text7")->text(),
              c.serversFilled ? QStringLiteral("10.0.0.1") : QStringLiteral("before"));
    EXPECT_EQ(Edit(page, "Text11")->text(),
              c.serversFilled ? QStringLiteral("b.example.net") : QStringLiteral("before"));
    ExpectNoRed();
}

// Every listed server type fills both the network mode and the server boxes. An empty server type
// selects Option3, as public server 1.
INSTANTIATE_TEST_SUITE_P(
    ServerTypes, GprsChannelFill,
    ::testing::Values(GprsFillCase{"OwnServer", u"自建", "Option1", true, true},
                      GprsFillCase{"PublicServer1", u"MV47服务器", "Option3", true, true},
                      GprsFillCase{"EmptyIsPublicServer1", u"", "Option3", true, true},
                      GprsFillCase{"PublicServer2", u"岚蔚", "Option2", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty group number slot shows as 0, since GroupNumberForBox gives 0 for empty text. A
// malformed one gives nullopt and leaves the box at 77.
TEST_F(GprsChannelPageTest, EmptyOrMalformedGroupNumberSlot) {
    ReadParamText(rig.state.Params, Slot::GroupNumber, QString());
    Edit(page, "Text3")->setText(QStringLiteral("77"));
    page.UpdataChange();
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("0"));

    Edit(page, "Text3")->setText(QStringLiteral("77"));
    ReadParamText(rig.state.Params, Slot::GroupNumber, QStringLiteral("xyz"));
    page.UpdataChange();
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("77"));
}

TEST_F(GprsChannelPageTest, QueryReadsSixteenAndRecognisesPublicServer1) {
    // The module's factory setting: 0.0.0.0, port 10000 and the maker's first host, own server.
    ASSERT_TRUE(rig.OpenPort());
    // Command2 starts the query task. rig.Run pumps it and returns the log of sent items.
    Button(page, "Command2")->click();
    EXPECT_EQ(rig.state.LinkTask, TaskCode::GprsChannelQuery);
    const auto log = rig.Run(4000);

    QStringList ids;
    for (const PageRig::Sent& sent : log)
        ids << sent.id;
    // The query asks for sixteen ids, including 000D02, which the write does not send.
    EXPECT_EQ(ids, QStringList({"000D01", "000D02", "000D03", "00080E", "00080D", "00080B",
                                "00080C", "000813", "000801", "000805", "000802", "000803",
                                "000804", "000806", "000807", "000808"}));
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"参数读取完成！")}));
    // The stored server type becomes the public-server-1 text, recognised from the address, port
    // and host that were read, and the fill then checks Option3.
    EXPECT_EQ(ParamText(rig.state.Params, Slot::ServerType), QStringLiteral(u"MV47服务器"));
    EXPECT_TRUE(Button(page, "Option3")->isChecked());
    EXPECT_EQ(Edit(page, "Text1")->text(), QStringLiteral("4660"));
    // The group number read back from the module shows as 1 in Text3.
    EXPECT_EQ(Edit(page, "Text3")->text(), QStringLiteral("1"));
    EXPECT_EQ(List(page, "Combo1")->currentText(), QStringLiteral("TCP"));
    // Frame2 stays hidden because the choice is public server 1.
    EXPECT_FALSE(Frame2Shown());
}

} // namespace
} // namespace mv47::test
