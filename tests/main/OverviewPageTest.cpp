/*
 * Checks how OverviewPage turns stored parameter texts into its numbered read-only boxes, and
 * which conditional rows it shows. OverviewRig writes texts into the shared parameter store
 * through ReadParamText and then refreshes the page with UpdataChange. A table of cases compares
 * box texts and the exact set of shown conditional boxes, and each of those boxes must hide
 * together with its caption. Other tests cover the grey unread state, values removed one by one or
 * all at once, malformed input, the version caption's command, and an answer that arrives through
 * the link.
 */
#include "main/OverviewPage.h"
#include "MainRig.h"
#include "core/StoreSlots.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The boxes that some settings show and others hide.
const std::set<int> ConditionalBoxes = {32, 4,  5,  6,  7,  33, 18, 20, 21,
                                        22, 25, 26, 27, 28, 29, 30, 31};

// Builds a page on the rig's services; Box finds a box by its number under the name Text<number>.
struct OverviewRig : ServicesRig {
    OverviewPage page{services};

    QLineEdit* Box(int number) {
        return page.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
    }
    // Returns the first label whose buddy is the box, or null when there is none; the captions are
    // matched this way.
    QLabel* CaptionOf(const QWidget* box) {
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->buddy() == box)
                return label;
        return nullptr;
    }
    // Collects the shown conditional boxes and also requires each one to hide together with its
    // caption; for example, Text18 shown while its caption is hidden fails here.
    std::set<int> ShownConditionalBoxes() {
        std::set<int> shown;
        for (int number : ConditionalBoxes) {
            QLineEdit* box = Box(number);
            const QLabel* caption = CaptionOf(box);
            EXPECT_EQ(box->isHidden(), caption->isHidden()) << "Text" << number;
            if (!box->isHidden())
                shown.insert(number);
        }
        return shown;
    }
    void Store(const std::map<int, QString>& texts) {
        for (const auto& [slot, text] : texts)
            ReadParamText(state.Params, slot, text);
    }
};

// Boxes not listed in boxes are not checked, while shownConditional must match exactly.
struct FillCase {
    const char* name;
    std::map<int, QString> store;   // slot -> text
    std::map<int, QString> boxes;   // box number -> expected text
    std::set<int> shownConditional; // every other conditional box is hidden
};

class OverviewFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(OverviewFill, ShowsTheStoreAndOnlyTheRowsItCallsFor) {
    const FillCase& c = GetParam();
    OverviewRig rig;
    rig.Store(c.store);
    rig.page.UpdataChange();
    for (const auto& [number, text] : c.boxes)
        EXPECT_EQ(rig.Box(number)->text(), text) << "Text" << number;
    EXPECT_EQ(rig.ShownConditionalBoxes(), c.shownConditional);
}

// Worked cases: 009600N,8,1 splits after six characters into 9600 (leading zeros dropped) and
// N,8,1; with SMS security on, an ID length of 3 keeps six characters, so A1B2C3D4 becomes A1B2C3;
// the fixed and big-packet modes differ in whether Text32 appears; active mode shows 主动模式 and
// hides Text18.
INSTANTIATE_TEST_SUITE_P(
    OverviewPage, OverviewFill,
    ::testing::Values(
        FillCase{"TargetAddressMode",
                 {{Slot::ApplicationMode, u"GPRS透明固定"_s}, {Slot::TargetAddress, u"12345"_s}},
                 {{3, u"GPRS透明固定"_s}, {32, u"12345"_s}},
                 {32}},
        FillCase{"BigPacketModeShowsNoExtraBox",
                 {{Slot::ApplicationMode, u"GPRS大包传输"_s}, {Slot::TargetAddress, u"12345"_s}},
                 {{3, u"GPRS大包传输"_s}, {32, u""_s}},
                 {}},
        FillCase{"SmartMode",
                 {{Slot::ApplicationMode, u"GPRS透明智能2"_s},
                  {Slot::AddressType, u"HEX"_s},
                  {Slot::AddressLength, u"4"_s},
                  {Slot::StartPosition, u"2"_s},
                  {Slot::GroupMaximum, u"16"_s}},
                 {{4, u"HEX"_s}, {5, u"4"_s}, {6, u"2"_s}, {7, u"16"_s}},
                 {4, 5, 6, 7}},
        FillCase{
            "SmsMode",
            {{Slot::ApplicationMode, u"短信透明传输"_s}, {Slot::DefaultPhone, u"13800000000"_s}},
            {{33, u"13800000000"_s}},
            {33}},
        FillCase{"AlwaysShownApplicationBoxes",
                 {{Slot::BalanceEnquiry, u"开启"_s},
                  {Slot::LoopbackTest, u"关闭"_s},
                  {Slot::RemoteSmsChange, u"开启"_s},
                  {Slot::RemoteGprsChange, u"关闭"_s},
                  {Slot::PowerSaving, u"开启"_s},
                  {Slot::ModuleVersion, u"MV47 V2.1"_s}},
                 {{8, u"开启"_s},
                  {9, u"关闭"_s},
                  {10, u"开启"_s},
                  {11, u"关闭"_s},
                  {12, u"开启"_s},
                  {2, u"MV47 V2.1"_s}},
                 {}},
        FillCase{"SerialSettingSixDigits",
                 {{Slot::SerialSetting, u"115200E,8,1"_s}},
                 {{15, u"115200"_s}, {16, u"E,8,1"_s}},
                 {}},
        FillCase{"SerialSettingLeadingZeros",
                 {{Slot::SerialSetting, u"009600N,8,1"_s}},
                 {{15, u"9600"_s}, {16, u"N,8,1"_s}},
                 {}},
        FillCase{"PassiveMode",
                 {{Slot::PassiveMode, u"开启"_s}, {Slot::PassiveAddress, u"0A"_s}},
                 {{17, u"被动模式"_s}, {18, u"0A"_s}},
                 {18}},
        FillCase{"ActiveMode",
                 {{Slot::PassiveMode, u"关闭"_s}, {Slot::PassiveAddress, u"0A"_s}},
                 {{17, u"主动模式"_s}},
                 {}},
        FillCase{"SmsSecurityOn",
                 {{Slot::SmsSecurity, u"开启"_s},
                  {Slot::SmsIdStart, u"2"_s},
                  {Slot::SmsIdLength, u"3"_s},
                  {Slot::SmsIdContent, u"A1B2C3D4"_s}},
                 {{19, u"开启"_s}, {20, u"2"_s}, {21, u"3"_s}, {22, u"A1B2C3"_s}},
                 {20, 21, 22}},
        FillCase{"SmsSecurityOff",
                 {{Slot::SmsSecurity, u"关闭"_s}, {Slot::SmsIdLength, u"3"_s}},
                 {{19, u"关闭"_s}, {21, u""_s}},
                 {}},
        FillCase{"MakerServer",
                 {{Slot::ServerType, u"MV47服务器"_s}, {Slot::IdentityAddress, u"1234"_s}},
                 {{23, u"1234"_s}, {24, u"公共服务器1"_s}},
                 {}},
        FillCase{"PartnerServer", {{Slot::ServerType, u"岚蔚"_s}}, {{24, u"公共服务器2"_s}}, {}},
        FillCase{"OwnServerShowsTheSevenChannelBoxes",
                 {{Slot::ServerType, u"自建"_s},
                  {Slot::ChannelMode, u"TCP"_s},
                  {Slot::MainServerIp, u"10.0.0.1"_s},
                  {Slot::MainServerPort, u"5000"_s},
                  {Slot::MainDomain, u"main.example.com"_s},
                  {Slot::BackupServerIp, u"10.0.0.2"_s},
                  {Slot::BackupServerPort, u"5001"_s},
                  {Slot::BackupDomain, u"backup.example.com"_s}},
                 {{24, u"自建"_s},
                  {25, u"TCP"_s},
                  {26, u"10.0.0.1"_s},
                  {27, u"5000"_s},
                  {28, u"main.example.com"_s},
                  {29, u"10.0.0.2"_s},
                  {30, u"5001"_s},
                  {31, u"backup.example.com"_s}},
                 {25, 26, 27, 28, 29, 30, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Before a read every shown parameter box says it was not read, in grey; only the tool's version
// and the power saving the tool starts with show a value, in green.
TEST(OverviewPage, StartUpStoreShowsEveryParameterUnreadButTheStartValues) {
    OverviewRig rig;
    FillParamIdList(rig.state);
    rig.page.UpdataChange();
    for (QLineEdit* box : rig.page.findChildren<QLineEdit*>()) {
        if (box->isHidden())
            continue;
        const QString name = box->objectName();
        // Only Text1 (the tool's version) and Text12 (power saving off) start with a value; every
        // other shown box reads unread.
        const QString expected = name == u"Text1"_s    ? u"QM52T0200"_s
                                 : name == u"Text12"_s ? u"关闭"_s
                                                       : u"未读取"_s;
        EXPECT_EQ(box->text(), expected) << name.toStdString();
        EXPECT_EQ(box->palette().color(QPalette::Text),
                  expected == u"未读取"_s ? QColor(Qt::gray) : QColor(0, 192, 0))
            << name.toStdString();
    }
    // Nothing has been read yet, so no conditional row is shown.
    EXPECT_TRUE(rig.ShownConditionalBoxes().empty());
}

// A value that goes (a new read begins) marks its box unread again; one that comes shows green.
TEST(OverviewPage, AValueThatGoesIsMarkedUnreadAgain) {
    OverviewRig rig;
    rig.Store({{Slot::SerialSetting, u"009600N,8,1"_s}, {Slot::ServerType, u"岚蔚"_s}});
    rig.page.UpdataChange();
    EXPECT_EQ(rig.Box(15)->text(), u"9600"_s);
    // TakeRead with an empty ParamValue removes a value, and the page updates from that alone,
    // without any UpdataChange call.
    rig.state.Params.TakeRead(Slot::SerialSetting, ParamValue{});
    rig.state.Params.TakeRead(Slot::ServerType, ParamValue{});
    // Clearing SerialSetting empties both of its halves, 15 and 16, and clearing ServerType turns
    // 24 unread.
    for (int box : {15, 16, 24}) {
        EXPECT_EQ(rig.Box(box)->text(), u"未读取"_s) << box;
        EXPECT_EQ(rig.Box(box)->palette().color(QPalette::Text), QColor(Qt::gray)) << box;
    }
    rig.Store({{Slot::SerialSetting, u"115200E,8,1"_s}});
    EXPECT_EQ(rig.Box(16)->text(), u"E,8,1"_s);
    EXPECT_EQ(rig.Box(16)->palette().color(QPalette::Text), QColor(0, 192, 0));
}

// The start-up read empties its values at once: the overview, refreshed once, shows what it
// showed when they went one by one, every row they leave unread saying so in grey.
TEST(OverviewPage, ValuesEmptiedAtOnceShowAsValuesEmptiedOneByOne) {
    const std::map<int, QString> module = {{Slot::ApplicationMode, u"GPRS透明智能2"_s},
                                           {Slot::AddressType, u"HEX"_s},
                                           {Slot::SerialSetting, u"115200E,8,1"_s},
                                           {Slot::PassiveMode, u"开启"_s},
                                           {Slot::PassiveAddress, u"0A"_s},
                                           {Slot::SmsSecurity, u"开启"_s},
                                           {Slot::SmsIdLength, u"3"_s},
                                           {Slot::ServerType, u"自建"_s},
                                           {Slot::MainDomain, u"main.example.com"_s},
                                           {Slot::ModuleVersion, u"MV47 V2.1"_s}};
    // Only the start-up read's slots are emptied, so every other slot keeps its value in both rigs
    // alike.
    std::vector<int> readSlots;
    for (const ParamSpec* param : StartupReadParams())
        readSlots.push_back(param->slot);
    OverviewRig atOnce;
    OverviewRig oneByOne;
    for (OverviewRig* rig : {&atOnce, &oneByOne}) {
        rig->Store(module);
        rig->page.UpdataChange();
    }
    // Guards that the data opened some conditional rows; otherwise matching hidden states would
    // prove nothing.
    ASSERT_FALSE(atOnce.ShownConditionalBoxes().empty());

    // EmptyReads clears every listed slot in one step, while oneByOne clears the same slots, in
    // the same order, one TakeRead at a time.
    atOnce.state.Params.EmptyReads(readSlots);
    for (int slot : readSlots)
        oneByOne.state.Params.TakeRead(slot, ParamValue{});

    const QList<QLineEdit*> boxes = atOnce.page.findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes) {
        const QLineEdit* other = oneByOne.page.findChild<QLineEdit*>(box->objectName());
        EXPECT_EQ(box->text(), other->text()) << box->objectName().toStdString();
        EXPECT_EQ(box->isHidden(), other->isHidden()) << box->objectName().toStdString();
        EXPECT_EQ(box->palette().color(QPalette::Text), other->palette().color(QPalette::Text))
            << box->objectName().toStdString();
    }
    // Text15 and Text2 turning unread shows that the serial setting and the module version are
    // part of the start-up read.
    EXPECT_EQ(atOnce.Box(15)->text(), u"未读取"_s);
    EXPECT_EQ(atOnce.Box(2)->text(), u"未读取"_s);
}

TEST(OverviewPage, BoxesAreLockedCentredGreenAndCaptioned) {
    OverviewRig rig;
    const QList<QLineEdit*> boxes = rig.page.findChildren<QLineEdit*>();
    EXPECT_EQ(boxes.size(), 31); // Text1..Text33 without 13 and 14
    for (QLineEdit* box : boxes) {
        const std::string name = box->objectName().toStdString();
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_EQ(box->alignment(), Qt::AlignCenter) << name;
        // green, or grey while its parameter is unread
        EXPECT_EQ(box->palette().color(QPalette::Text),
                  box->text() == u"未读取"_s ? QColor(Qt::gray) : QColor(0, 192, 0))
            << name;
        EXPECT_NE(rig.CaptionOf(box), nullptr) << name;
    }
    EXPECT_EQ(rig.CaptionOf(rig.Box(2))->objectName(), u"Label2"_s);
    EXPECT_EQ(rig.CaptionOf(rig.Box(2))->text(), u"当前模块版本："_s);
    // Frame3 carries its caption in a title property.
    EXPECT_EQ(rig.page.findChild<QWidget*>(u"Frame3"_s)->property("title").toString(),
              u"信道参数"_s);
}

TEST(OverviewPage, SwitchingPassiveOffHidesTheAddressAgain) {
    OverviewRig rig;
    rig.Store({{Slot::PassiveMode, u"开启"_s}, {Slot::PassiveAddress, u"0A"_s}});
    rig.page.UpdataChange();
    EXPECT_EQ(rig.ShownConditionalBoxes(), std::set<int>{18});
    rig.Store({{Slot::PassiveMode, u"关闭"_s}});
    rig.page.UpdataChange();
    EXPECT_EQ(rig.Box(17)->text(), u"主动模式"_s);
    EXPECT_TRUE(rig.ShownConditionalBoxes().empty());
}

TEST(OverviewPage, UnknownOrMalformedValuesLeaveTheirBoxAsItWas) {
    OverviewRig rig;
    rig.Store({{Slot::PassiveMode, u"开启"_s},
               {Slot::ServerType, u"岚蔚"_s},
               {Slot::SerialSetting, u"009600N,8,1"_s},
               {Slot::SmsSecurity, u"开启"_s},
               {Slot::SmsIdLength, u"2"_s},
               {Slot::SmsIdContent, u"ABCDEF"_s}});
    rig.page.UpdataChange();
    // Unknown passive and server names, a serial setting without six leading digits and a
    // non-numeric ID length are stored on top of valid values.
    rig.Store({{Slot::PassiveMode, u"其他"_s},
               {Slot::ServerType, u"其他"_s},
               {Slot::SerialSetting, u"abc"_s},
               {Slot::SmsIdLength, u"x"_s}});
    rig.page.UpdataChange();
    // Every box keeps its earlier text; with ID length x the content box still shows ABCD from the
    // earlier length of 2.
    EXPECT_EQ(rig.Box(17)->text(), u"被动模式"_s);
    EXPECT_EQ(rig.Box(24)->text(), u"公共服务器2"_s);
    EXPECT_EQ(rig.Box(15)->text(), u"9600"_s);
    EXPECT_EQ(rig.Box(22)->text(), u"ABCD"_s);
    // the rows that depend on the unknown passive value are hidden; the next steps still ran
    EXPECT_EQ(rig.ShownConditionalBoxes(), (std::set<int>{20, 21, 22}));
}

TEST(OverviewPage, ModuleVersionCaptionClickSendsTheVersionCaptionCommand) {
    OverviewRig rig;
    rig.page.show();
    QLabel* caption = rig.page.findChild<QLabel*>(u"Label2"_s);
    QTest::mouseClick(caption, Qt::LeftButton); // port closed: nothing goes out
    EXPECT_TRUE(rig.port.Written().isEmpty());

    ASSERT_TRUE(rig.OpenPort());
    // Once the port is open and LinkTask is Connected, the click sends one frame; LinkTask stays
    // unchanged afterwards and no prompt appears.
    rig.state.LinkTask = TaskCode::Connected;
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(rig.port.Written(),
              QList<QByteArray>{QByteArray::fromHex("4F3F2F1F5F6F000400000401")});
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_TRUE(rig.prompts.shown.empty());

    QTest::mouseClick(rig.page.findChild<QLabel*>(u"Label1"_s), Qt::LeftButton);
    EXPECT_EQ(rig.port.Written().size(), 1); // only that caption sends
}

// An answer that comes after the start-up read (here to a read sent by hand) reaches the model
// through the parser; the overview shows it and the rows it calls for without being told.
TEST(OverviewPage, AnswerAfterTheStartUpReadShowsAtOnce) {
    OverviewRig rig;
    FillParamIdList(rig.state);
    rig.page.UpdataChange();
    ASSERT_TRUE(rig.module.SetValue(u"000F02", QByteArray(1, '\x04'))); // SMS transparent
    ASSERT_TRUE(rig.OpenPort());
    rig.state.LinkTask = TaskCode::Connected;

    // The read is sent by hand through the link, and advancing 1000 ms lets the rig's module
    // answer and the parser store the value, with no UpdataChange afterwards.
    rig.link.SendFrame(MakeReadCommand(u"000F02"_s));
    rig.clock.Advance(1000);

    EXPECT_EQ(rig.Box(3)->text(), u"短信透明传输"_s);
    // SMS transparent mode shows only Text33 among the conditional boxes, as in the SmsMode case.
    EXPECT_EQ(rig.ShownConditionalBoxes(), std::set<int>{33});
}
