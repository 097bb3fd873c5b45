/*
 * Tests the three setup-wizard windows on a WizardRig without opening a port. They cover captions,
 * which controls each mode or server choice shows, how each window fills from the parameter store,
 * and how Form6's Next and Form7's Finish check the entries. Put writes a slot's text into
 * rig.state.Params and Stored reads it back, so a test can seed the store before ShowData or
 * navigation and inspect it after Finish. The two parameterized suites type one case into the
 * boxes, click the button, and expect either exactly one message and no move, or no message and
 * the next step.
 */
#include "MainProbe.h"
#include "WizardRig.h"
#include "core/StoreSlots.h"
#include "pages/PageWidgets.h"
#include "protocol/ParamText.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

// The message Form6 shows when Next is clicked with no mode chosen; the empty-store test and the
// NoMode case both expect it.
const QString NoModeChosen = QStringLiteral(u"您未选择串口地址解析的模式！");

class WizardWindowsTest : public ::testing::Test {
protected:
    WizardRig rig;
    // The windows are taken from the wizard as the fixture is built, so each test works on the
    // same instances the wizard later shows.
    WizardIntroPage* form5 = rig.wizard.Form5();
    WizardModePage* form6 = rig.wizard.Form6();
    WizardServerPage* form7 = rig.wizard.Form7();

    // Put and Stored go through the text form of a slot, the same form the wizard fills its boxes
    // from and finishes into.
    void Put(int slot, const QString& text) { ReadParamText(rig.state.Params, slot, text); }
    QString Stored(int slot) const { return ParamText(rig.state.Params, slot); }
    // An ASSERT inside a void helper only returns from the helper, so a mode missing from Combo1
    // fails the test while the caller keeps running.
    void ChooseMode(const QString& mode) { ASSERT_TRUE(SelectEntry(List(form6, "Combo1"), mode)); }
};

TEST_F(WizardWindowsTest, WindowsCarryTheirCaptionsInTitleAndFrame) {
    const std::pair<QWidget*, QString> windows[] = {
        {form5, QStringLiteral(u"设置向导")},
        {form6, QStringLiteral(u"设置向导——应用模式")},
        {form7, QStringLiteral(u"设置向导——GPRS信道信息")},
    };
    // Title and frame caption must be the same text for each window.
    for (const auto& [window, caption] : windows) {
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(Find<QGroupBox>(window, "Frame1")->title(), caption);
        // Every line edit and combo box must be the buddy of some label, so each entry box has a
        // caption; other widgets are skipped.
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!qobject_cast<const QLineEdit*>(control) &&
                !qobject_cast<const QComboBox*>(control))
                continue;
            bool hasCaption = false;
            for (const QLabel* label : window->findChildren<QLabel*>())
                hasCaption = hasCaption || label->buddy() == control;
            EXPECT_TRUE(hasCaption) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(Find<QAbstractButton>(form5, "Command1")->text(), QStringLiteral(u"下一步"));
    EXPECT_EQ(Find<QAbstractButton>(form7, "Command1")->text(), QStringLiteral(u"完成设置"));
    EXPECT_EQ(Find<QAbstractButton>(form7, "Option2")->text(),
              QStringLiteral(u"北京岚蔚通信服务器"));
    // Ten modes, matching the ten rows of EachModeShowsOnlyItsGroup; the fixed mode sits at index
    // 1.
    EXPECT_EQ(List(form6, "Combo1")->count(), 10);
    EXPECT_EQ(List(form6, "Combo1")->itemText(1), QStringLiteral(u"GPRS透明固定"));
}

TEST_F(WizardWindowsTest, NavigationFillsFromTheStoreGoingForwardAndKeepsEntriesGoingBack) {
    // The store is seeded before Start so the fill on entering each window can be seen.
    Put(Slot::ApplicationMode, QStringLiteral(u"GPRS透明回传"));
    Put(Slot::TargetAddress, QStringLiteral("100"));
    Put(Slot::IdentityAddress, QStringLiteral("7"));

    rig.wizard.Start();
    EXPECT_EQ(rig.LastShown(), form5);
    Click(form5, "Command1");
    EXPECT_EQ(rig.LastShown(), form6);
    EXPECT_EQ(List(form6, "Combo1")->currentText(), QStringLiteral(u"GPRS透明回传"));
    EXPECT_EQ(Edit(form6, "Text4")->text(), QStringLiteral("100"));
    // Command2 goes back. Going forward again refills Form6 from the store, so the 200 is typed
    // only after that second forward step.
    Click(form6, "Command2");
    EXPECT_EQ(rig.LastShown(), form5);
    Click(form5, "Command1");

    Edit(form6, "Text4")->setText(QStringLiteral("200"));
    Click(form6, "Command1");
    EXPECT_EQ(rig.LastShown(), form7);
    EXPECT_EQ(Edit(form7, "Text1")->text(), QStringLiteral("7"));
    // Going back from Form7 must not refill Form6, so the typed 200 survives.
    Click(form7, "Command2");
    EXPECT_EQ(rig.LastShown(), form6);
    EXPECT_EQ(Edit(form6, "Text4")->text(), QStringLiteral("200")) << "no refill going back";

    // The 8 typed on Form7 is lost on the next forward step, because entering Form7 refills it
    // with the stored 7.
    Edit(form7, "Text1")->setText(QStringLiteral("8"));
    Click(form6, "Command1");
    EXPECT_EQ(Edit(form7, "Text1")->text(), QStringLiteral("7")) << "Form7 refilled going forward";
    // Navigation alone shows no prompt and builds no write list.
    EXPECT_TRUE(rig.prompts.shown.empty());
    EXPECT_TRUE(MainProbe::Job(rig.wizard).Items().isEmpty());
}

TEST_F(WizardWindowsTest, EmptyStoreOpensWithNoModeAndNextSaysSo) {
    rig.wizard.Start();
    Click(form5, "Command1");
    // With nothing stored, neither list has a current entry and every mode-specific box stays
    // hidden.
    EXPECT_EQ(List(form6, "Combo1")->currentIndex(), -1);
    EXPECT_EQ(List(form6, "Combo2")->currentIndex(), -1);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Combo2"})
        EXPECT_FALSE(Shown(form6, name)) << name;
    Click(form6, "Command1");
    EXPECT_EQ(rig.prompts.Messages(), QStringList({NoModeChosen}));
    // The failed check leaves Form6 as the last window shown.
    EXPECT_EQ(rig.LastShown(), form6);
}

TEST_F(WizardWindowsTest, StoredTextsThatNameNoEntryLeaveTheListsAlone) {
    // Texts that match no list entry leave both lists with no selection.
    Put(Slot::ApplicationMode, QStringLiteral(u"未知模式"));
    Put(Slot::AddressType, QStringLiteral("XYZ"));
    form6->ShowData();
    EXPECT_EQ(List(form6, "Combo1")->currentIndex(), -1);
    EXPECT_EQ(List(form6, "Combo2")->currentIndex(), -1);

    Put(Slot::ApplicationMode, QStringLiteral(u"GPRS透明智能2"));
    Put(Slot::AddressType, QStringLiteral("BCD"));
    form6->ShowData();
    // Emptying the stored texts after a valid fill does not clear the selections the previous
    // ShowData made.
    Put(Slot::ApplicationMode, {});
    Put(Slot::AddressType, {});
    form6->ShowData();
    EXPECT_EQ(List(form6, "Combo1")->currentText(), QStringLiteral(u"GPRS透明智能2"));
    EXPECT_EQ(List(form6, "Combo2")->currentText(), QStringLiteral("BCD"));
}

TEST_F(WizardWindowsTest, EachModeShowsOnlyItsGroup) {
    // The three groups of Form6 controls are the target address, the smart-mode address rule and
    // the phone number. The last four format modes show none of them.
    const QStringList target{"Label2", "Text4"};
    const QStringList smart{"Label3", "Combo2", "Label4", "Text1",
                            "Label5", "Text2",  "Label6", "Text3"};
    const QStringList phone{"Label7", "Text5"};
    const std::pair<const char16_t*, QStringList> modes[] = {
        {u"GPRS透明回传", target}, {u"GPRS透明固定", target}, {u"并存透明传输", target},
        {u"GPRS透明智能", smart},  {u"GPRS透明智能2", smart}, {u"短信透明传输", phone},
        {u"GPRS格式传输", {}},     {u"GPRS大包传输", {}},     {u"短信格式传输", {}},
        {u"并存格式传输", {}},
    };
    for (const auto& [mode, shown] : modes) {
        ChooseMode(QString::fromUtf16(mode));
        // Every control of all three groups is checked for each mode, so a control shown by the
        // wrong mode also fails.
        for (const QString& name : target + smart + phone)
            EXPECT_EQ(Shown(form6, name.toLatin1().constData()), shown.contains(name))
                << QString::fromUtf16(mode).toStdString() << " " << name.toStdString();
        EXPECT_TRUE(Shown(form6, "Combo1"));
    }
}

TEST_F(WizardWindowsTest, ServerChoiceFollowsTheStoreAndShowsTheAddressRowsOnlyForTheOwnServer) {
    // The prompt above the address rows goes with them.
    const char* rows[] = {"Label3", "Text2", "Text3", "Text4", "Label4", "Label5", "Label6"};
    Put(Slot::ServerType, QStringLiteral(u"MV47服务器")); // public server 1: no own choice
    Put(Slot::MainServerIp, QStringLiteral("0.0.0.0"));
    Put(Slot::MainServerPort, QStringLiteral("10000"));
    Put(Slot::MainDomain, QStringLiteral("host.example"));
    // This stored server type is not the maker's, so Option1 is checked and the address rows are
    // filled and shown.
    form7->ShowData();
    EXPECT_TRUE(Find<QRadioButton>(form7, "Option1")->isChecked());
    EXPECT_EQ(Edit(form7, "Text3")->text(), QStringLiteral("10000"));
    for (const char* row : rows)
        EXPECT_TRUE(Shown(form7, row)) << row;

    Put(Slot::ServerType, QStringLiteral(u"岚蔚"));
    Put(Slot::MainServerIp, QStringLiteral("1.1.1.1"));
    form7->ShowData();
    EXPECT_TRUE(Find<QRadioButton>(form7, "Option2")->isChecked());
    EXPECT_EQ(Edit(form7, "Text2")->text(), QStringLiteral("0.0.0.0")) << "rows keep their text";
    for (const char* row : rows)
        EXPECT_FALSE(Shown(form7, row)) << row;

    // Clicking Option1 shows the rows again without another ShowData.
    Click(form7, "Option1");
    for (const char* row : rows)
        EXPECT_TRUE(Shown(form7, row)) << row;
}

TEST_F(WizardWindowsTest, BoxesStopAtTheLongestValueTheirFrameCarries) {
    // Twelve digits are cut to the eleven the phone box allows.
    Edit(form6, "Text5")->setText(QStringLiteral("139123456789"));
    EXPECT_EQ(Edit(form6, "Text5")->text(), QStringLiteral("13912345678"));
    // The domain box stops at 88 characters, and a 000804 frame built from those 88 still fits.
    // WizardWriteTest shows that 89 are refused at send time.
    Edit(form7, "Text4")->setText(QString(100, QLatin1Char('a')));
    EXPECT_EQ(Edit(form7, "Text4")->text().size(), 88);
    EXPECT_TRUE(MakeWriteCommand(QStringLiteral("000804"), Edit(form7, "Text4")->text()).Fits());
}

// The wizard takes counts from 1 and its own server's port from 1000: its hints say so.
TEST_F(WizardWindowsTest, NumberBoxesShowTheRangeTheWizardChecks) {
    // Each hint is a label named after its box plus Range.
    const struct {
        QWidget* window;
        const char* hint;
        QString text;
    } cases[] = {
        {form6, "Text4Range", QStringLiteral(u"0–65535")},
        {form6, "Text1Range", QStringLiteral(u"1–255")},
        {form6, "Text2Range", QStringLiteral(u"1–255")},
        {form6, "Text3Range", QStringLiteral(u"1–255")},
        {form7, "Text1Range", QStringLiteral(u"0–65535")},
        {form7, "Text3Range", QStringLiteral(u"1000–65535")},
    };
    for (const auto& each : cases) {
        const auto* hint = Find<QLabel>(each.window, each.hint);
        // The ASSERT stops the test before a missing label is dereferenced.
        ASSERT_NE(hint, nullptr) << each.hint;
        EXPECT_EQ(hint->text(), each.text)
            << each.window->objectName().toStdString() << " " << each.hint;
    }
}

TEST_F(WizardWindowsTest, ClosingOnlyHidesAndKeepsTheEntries) {
    // Form6 goes into a real MDI sub-window, so closing it can also be seen on the frame.
    QMdiArea area;
    QMdiSubWindow* frame = area.addSubWindow(form6);
    area.show();
    frame->show();
    Edit(form6, "Text4")->setText(QStringLiteral("321"));
    QPointer<QWidget> kept = form6;

    // close() returns false, so the close is refused, yet the sub-window frame is hidden.
    EXPECT_FALSE(form6->close());
    EXPECT_FALSE(frame->isVisible());
    // A QPointer turns null when its object is deleted, so this proves the close did not destroy
    // Form6.
    ASSERT_TRUE(kept);
    EXPECT_EQ(Edit(form6, "Text4")->text(), QStringLiteral("321"));

    // A top-level Form5 behaves the same way: close() hides it and reports false.
    form5->show();
    EXPECT_FALSE(form5->close());
    EXPECT_FALSE(form5->isVisible());
}

// Form6 "下一步": the first failing check shows its message and Form6 stays.
struct ModeCase {
    // The instantiation's name generator turns this into the gtest case name, so it must be unique
    // and a valid identifier.
    const char* name;
    const char16_t* mode; // empty: none chosen
    const char* type;     // empty: none chosen
    const char* length;
    const char* start;
    const char* maximum;
    // Every field is typed into its box whether or not the mode shows that box, so hidden boxes
    // holding junk must not affect the checks.
    const char* target;
    const char16_t* phone;
    const char16_t* message; // empty: the checks pass and Form7 is shown
};

class ModeChecksTest : public WizardWindowsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChecksTest, NextChecksTheEntriesOfTheChosenMode) {
    const ModeCase& c = GetParam();
    // An empty mode or type leaves its list with no selection, since the fixture never calls Start
    // or ShowData.
    if (*c.mode)
        ChooseMode(QString::fromUtf16(c.mode));
    if (*c.type) {
        ASSERT_TRUE(SelectEntry(List(form6, "Combo2"), QLatin1String(c.type)));
    }
    Edit(form6, "Text1")->setText(QLatin1String(c.length));
    Edit(form6, "Text2")->setText(QLatin1String(c.start));
    Edit(form6, "Text3")->setText(QLatin1String(c.maximum));
    Edit(form6, "Text4")->setText(QLatin1String(c.target));
    Edit(form6, "Text5")->setText(QString::fromUtf16(c.phone));

    Click(form6, "Command1");

    const QString message = QString::fromUtf16(c.message);
    // With no Start call, LastShown is null unless Next passes and shows Form7.
    if (message.isEmpty()) {
        EXPECT_TRUE(rig.prompts.shown.empty());
        EXPECT_EQ(rig.LastShown(), form7);
    } else {
        EXPECT_EQ(rig.prompts.Messages(), QStringList({message}));
        EXPECT_EQ(rig.LastShown(), nullptr);
    }
}

// One message per check, so the expected text tells which check failed first.
const char16_t TargetRange[] = u"默认地址应在0到65535之间！";
const char16_t NoType[] = u"您未选择地址类型！";
const char16_t LengthRange[] = u"地址长度应在1到255之间！";
const char16_t StartRange[] = u"开始位置应在1到255之间！";
const char16_t MaximumRange[] = u"组内最大数应在1到255之间！";
const char16_t BadPhone[] = u"默认手机号为非法手机号！";

// The mode is checked first, then the mode's own fields. Return, fixed and coexist modes take a
// target from 0 to 65535, even 300, which is more than a byte. Smart modes need a type before
// length, start and maximum, each from 1 to 255. For the phone, ten digits and a leading zero are
// refused, and eleven digits starting with 1 pass. Format modes check nothing, so a target of x
// passes.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeChecksTest,
    ::testing::Values(
        ModeCase{"NoMode", u"", "", "", "", "", "", u"", u"您未选择串口地址解析的模式！"},
        ModeCase{"FixedEmptyTarget", u"GPRS透明固定", "", "", "", "", "", u"", TargetRange},
        ModeCase{"FixedTargetTooBig", u"GPRS透明固定", "", "", "", "", "65536", u"", TargetRange},
        ModeCase{"ReturnTargetNotANumber", u"GPRS透明回传", "", "", "", "", "12a", u"",
                 TargetRange},
        ModeCase{"FixedTargetHighest", u"GPRS透明固定", "", "", "", "", "65535", u"", u""},
        ModeCase{"ReturnTargetZero", u"GPRS透明回传", "", "", "", "", "0", u"", u""},
        ModeCase{"CoexistTargetTooBig", u"并存透明传输", "", "", "", "", "65536", u"", TargetRange},
        ModeCase{"CoexistTargetAboveAByte", u"并存透明传输", "", "", "", "", "300", u"", u""},
        ModeCase{"SmartNoType", u"GPRS透明智能2", "", "4", "1", "10", "", u"", NoType},
        ModeCase{"SmartLengthZero", u"GPRS透明智能", "HEX", "0", "1", "10", "", u"", LengthRange},
        ModeCase{"SmartLengthTooBig", u"GPRS透明智能2", "BCD", "256", "1", "10", "", u"",
                 LengthRange},
        ModeCase{"SmartStartEmpty", u"GPRS透明智能2", "BCD", "4", "", "10", "", u"", StartRange},
        ModeCase{"SmartMaximumZero", u"GPRS透明智能2", "ASC", "4", "1", "0", "", u"", MaximumRange},
        ModeCase{"SmartAllGood", u"GPRS透明智能2", "BCD", "4", "1", "10", "", u"", u""},
        ModeCase{"SmartHighest", u"GPRS透明智能", "ASC", "255", "255", "255", "", u"", u""},
        ModeCase{"PhoneTenDigits", u"短信透明传输", "", "", "", "", "", u"1391234567", BadPhone},
        ModeCase{"PhoneLeadingZero", u"短信透明传输", "", "", "", "", "", u"03912345678", BadPhone},
        ModeCase{"PhoneGood", u"短信透明传输", "", "", "", "", "", u"13912345678", u""},
        ModeCase{"FormatModeNeedsNothing", u"GPRS格式传输", "", "", "", "", "x", u"", u""}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Form7 "完成设置": the first failing check shows its message and nothing is taken.
struct ServerCase {
    // Becomes the gtest case name; it must be unique and a valid identifier.
    const char* name;
    const char* identity;
    const char* option; // "Option1", "Option2" or "" for neither
    const char* ip;
    const char* port;
    const char* domain;
    const char16_t* message; // empty: the checks pass and the store takes the values
};

class ServerChecksTest : public WizardWindowsTest,
                         public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerChecksTest, FinishChecksIdentityAndOwnServer) {
    const ServerCase& c = GetParam();
    // A format mode needs no Form6 entries, so only Form7's checks decide. The mode slot shows
    // afterwards whether anything was taken.
    ChooseMode(QStringLiteral(u"GPRS格式传输"));
    Edit(form7, "Text1")->setText(QLatin1String(c.identity));
    // With neither option clicked, the own-server rows are not checked.
    if (*c.option)
        Click(form7, c.option);
    Edit(form7, "Text2")->setText(QLatin1String(c.ip));
    Edit(form7, "Text3")->setText(QLatin1String(c.port));
    Edit(form7, "Text4")->setText(QLatin1String(c.domain));

    Click(form7, "Command1");

    const QString message = QString::fromUtf16(c.message);
    if (message.isEmpty()) {
        // Port closed: the values stay on this machine, and the user is told so.
        EXPECT_EQ(rig.prompts.Messages(),
                  QStringList({QStringLiteral(u"未连接模块，参数只保存在本机中！")}));
        // Passing cases reach the store, which then holds the typed identity.
        EXPECT_EQ(Stored(Slot::IdentityAddress), QLatin1String(c.identity));
    } else {
        EXPECT_EQ(rig.prompts.Messages(), QStringList({message}));
        // A failing check builds no write list and leaves the mode slot empty.
        EXPECT_TRUE(MainProbe::Job(rig.wizard).Items().isEmpty());
        EXPECT_TRUE(Stored(Slot::ApplicationMode).isEmpty());
    }
}

// Shared by several cases, each naming the range the check enforces.
const char16_t IdentityRange[] = u"所填写的身份地址应在0到65535之间！";
const char16_t PortRange[] = u"所填写的端口号应在1000到65535之间！";

INSTANTIATE_TEST_SUITE_P(
    Servers, ServerChecksTest,
    ::testing::Values(
        ServerCase{"IdentityEmpty", "", "Option2", "", "", "", IdentityRange},
        ServerCase{"IdentityTooBig", "65536", "Option2", "", "", "", IdentityRange},
        ServerCase{"IdentityNotANumber", "1x", "", "", "", "", IdentityRange},
        ServerCase{"IdentityHighestMakerServer", "65535", "Option2", "", "", "", u""},
        ServerCase{"NeitherServer", "0", "", "", "", "", u""},
        ServerCase{"OwnEmptyIp", "1", "Option1", "", "5000", "a.cn", u"所填写的主IP地址不应为空！"},
        ServerCase{"OwnPort999", "1", "Option1", "10.0.0.1", "999", "a.cn", PortRange},
        ServerCase{"OwnPortTooBig", "1", "Option1", "10.0.0.1", "65536", "a.cn", PortRange},
        ServerCase{"OwnPortEmpty", "1", "Option1", "10.0.0.1", "", "a.cn", PortRange},
        ServerCase{"OwnPort1000", "1", "Option1", "10.0.0.1", "1000", "a.cn", u""},
        ServerCase{"OwnPort65535", "1", "Option1", "10.0.0.1", "65535", "a.cn", u""},
        ServerCase{"OwnUnspecifiedIpEmptyDomain", "1", "Option1", "0.0.0.0", "5000", "",
                   u"所填写的主域名不应为空！"},
        ServerCase{"OwnUnspecifiedIpWithDomain", "1", "Option1", "0.0.0.0", "5000", "a.cn", u""},
        ServerCase{"OwnIpEmptyDomain", "1", "Option1", "10.0.0.1", "5000", "", u""}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace mv47::test
