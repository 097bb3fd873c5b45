/*
 * Checks how the console window is built and arranged. It covers the window's name and caption,
 * each control's caption, start text and limits, and which rows and lists show for each
 * application mode and for the passive flag. CaptionOf finds a control's caption through the label
 * whose buddy it is, so a missing setBuddy shows up as an empty caption. The arrangement is taken
 * from the parameter store when the console is opened, and later store changes show only after the
 * next Open.
 */
#include "ConsoleRig.h"
#include "protocol/ParamText.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// The caption label whose buddy is the control.
QString CaptionOf(const QWidget& window, const QWidget* control) {
    // Searches every QLabel in the window and takes the first whose buddy is the control. An empty
    // result means the control has no caption.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return label->text();
    }
    return {};
}

TEST(ConsoleWindow, HasItsNameCaptionAndIsDestroyedOnClose) {
    ConsoleRig rig;
    EXPECT_EQ(rig.console->objectName(), u"Form13"_s);
    EXPECT_EQ(rig.console->windowTitle(), Caption);
    // WA_DeleteOnClose means closing the window also deletes it.
    EXPECT_TRUE(rig.console->testAttribute(Qt::WA_DeleteOnClose));
}

TEST(ConsoleWindow, ControlsCarryTheirCaptionsAndStartTexts) {
    ConsoleRig rig;
    const TestConsole& console = *rig.console;
    QStringList frames;
    for (const QGroupBox* frame : console.findChildren<QGroupBox*>())
        frames << frame->title();
    // The three group boxes must come in this order, log, send and receive, as findChildren
    // returns them.
    EXPECT_EQ(frames, (QStringList{LogFrame, SendFrame, ReceiveFrame}));

    EXPECT_TRUE(rig.LogBox()->isReadOnly());
    EXPECT_EQ(rig.Button("Command1")->text(), SendButton);
    EXPECT_EQ(rig.Button("Command3")->text(), ReceiveButton);

    // Both encoding groups start on HEX (id 0). Each radio button named OptionN_k has id k, as the
    // check on id 2 confirms.
    for (const char* group : {"Option1", "Option2"}) {
        const auto* buttons = console.findChild<QButtonGroup*>(QLatin1String(group));
        ASSERT_NE(buttons, nullptr) << group;
        EXPECT_EQ(buttons->checkedId(), 0) << "HEX at start";
        const QString prefix = QLatin1String(group) + u'_';
        EXPECT_EQ(console.findChild<QRadioButton*>(prefix + u'0')->text(), Hex);
        EXPECT_EQ(console.findChild<QRadioButton*>(prefix + u'1')->text(), Ansi);
        EXPECT_EQ(console.findChild<QRadioButton*>(prefix + u'2')->text(), Unicode);
        EXPECT_EQ(console.findChild<QRadioButton*>(prefix + u'3')->text(), Utf8);
        EXPECT_EQ(buttons->button(2), console.findChild<QRadioButton*>(prefix + u'2'));
    }

    struct Box {
        const char* name;
        QString caption;
        QString text;
        int maxLength;
        bool readOnly;
    };
    // Expected caption, start text, length limit and read-only flag for each box. Text5 allows 12
    // characters where Text4 allows 11, and of these six only Text5 is read-only.
    const Box boxes[] = {
        {"Text8", PassiveAddress, "1", 5, false},  {"Text6", IdentityAddress, "1", 5, false},
        {"Text4", Phone, "", 11, false},           {"Text9", PassiveAddress, "1", 5, false},
        {"Text7", IdentityAddress, "1", 5, false}, {"Text5", Phone, "", 12, true},
    };
    for (const Box& box : boxes) {
        const QLineEdit* edit = rig.Edit(box.name);
        ASSERT_NE(edit, nullptr) << box.name;
        EXPECT_EQ(CaptionOf(console, edit), box.caption) << box.name;
        EXPECT_EQ(edit->text(), box.text) << box.name;
        EXPECT_EQ(edit->maxLength(), box.maxLength) << box.name;
        EXPECT_EQ(edit->isReadOnly(), box.readOnly) << box.name;
        // Compares only the horizontal bits, so the vertical alignment may be anything.
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << box.name;
    }
    EXPECT_TRUE(rig.Edit("Text3")->isReadOnly());
    // These controls need some caption, but its wording is not checked here.
    for (const char* name : {"Text2", "Text3", "Combo1", "Combo2"})
        EXPECT_FALSE(CaptionOf(console, console.findChild<QWidget*>(QLatin1String(name))).isEmpty())
            << name;

    EXPECT_EQ(CaptionOf(console, rig.List("Combo3")), LineEndingCaption);
    EXPECT_EQ(rig.Entries("Combo3"), (QStringList{NoLineEnding, CrEnding, LfEnding, CrLfEnding}));
    EXPECT_EQ(CaptionOf(console, console.findChild<QWidget*>(u"Text10"_s)), RepeatIntervalCaption);
    EXPECT_EQ(rig.Button("Check1")->text(), RepeatSend);
    EXPECT_EQ(rig.Button("Command4")->text(), ClearButton);
    EXPECT_EQ(rig.Button("Command5")->text(), SaveRecordButton);
}

// One row of the mode table: the mode name, the entries both kind lists should hold, and whether
// the phone row and the identity row show.
struct LayoutCase {
    const char* name;
    QString mode;
    QStringList kinds; // entries of both lists; empty: the lists are hidden
    bool phone;
    bool identity;
};

// Lets gtest name each parameterised case by its name field instead of dumping the raw struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class ModeLayout : public ::testing::TestWithParam<LayoutCase> {};

// Both sides, (Combo1, Text4, Text6) and (Combo2, Text5, Text7), must be arranged alike for the
// mode. Where the lists show, they start on their first entry.
TEST_P(ModeLayout, ArrangesBothSidesAlike) {
    const LayoutCase& c = GetParam();
    ConsoleRig rig(c.mode);
    for (const auto& [list, phone, identity] :
         {std::tuple{"Combo1", "Text4", "Text6"}, std::tuple{"Combo2", "Text5", "Text7"}}) {
        EXPECT_EQ(rig.Shown(list), !c.kinds.isEmpty()) << list;
        if (!c.kinds.isEmpty()) {
            EXPECT_EQ(rig.Entries(list), c.kinds) << list;
            EXPECT_EQ(rig.List(list)->currentIndex(), 0) << list;
        }
        EXPECT_EQ(rig.Shown(phone), c.phone) << phone;
        EXPECT_EQ(rig.Shown(identity), c.identity) << identity;
    }
}

// Transparent modes show neither row and no lists. Large-packet and GPRS-format modes show only
// the identity row. SMS format lists the two SMS kinds and shows the phone row. The coexist modes
// list a GPRS kind first, so only that kind's rows show at start. A mode name that is not known
// gets all three kinds and both rows.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeLayout,
    ::testing::Values(
        LayoutCase{"GprsTransparentReturn", GprsTransparentReturn, {}, false, false},
        LayoutCase{"GprsTransparentFixed", GprsTransparentFixed, {}, false, false},
        LayoutCase{"GprsTransparentSmart", GprsTransparentSmart, {}, false, false},
        LayoutCase{"GprsTransparentSmart2", GprsTransparentSmart2, {}, false, false},
        LayoutCase{"SmsTransparent", SmsTransparent, {}, false, false},
        LayoutCase{"GprsLargePacket", GprsLargePacketMode, {}, false, true},
        LayoutCase{"GprsFormat", GprsFormatMode, {}, false, true},
        LayoutCase{"SmsFormat", SmsFormatMode, {Sms7BitKind, Sms8BitKind}, true, false},
        LayoutCase{"CoexistTransparent",
                   CoexistTransparentMode,
                   {GprsTransparentKind, Sms7BitKind, Sms8BitKind},
                   false,
                   false},
        LayoutCase{"CoexistFormat",
                   CoexistFormatMode,
                   {GprsFormatKind, Sms7BitKind, Sms8BitKind},
                   false,
                   true},
        LayoutCase{
            "NoModeName", u"未知"_s, {GprsFormatKind, Sms7BitKind, Sms8BitKind}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The passive rows and 接收数据, which asks a passive module for its data, follow the flag.
TEST(PassiveRows, FollowThePassiveFlag) {
    // With the flag off, both passive address rows hide and 接收数据 is disabled; with it on, they
    // show and the button is enabled. An empty mode name with the flag on still shows the passive
    // row, so the flag acts apart from the mode.
    ConsoleRig active(GprsFormatMode, false);
    EXPECT_FALSE(active.Shown("Text8"));
    EXPECT_FALSE(active.Shown("Text9"));
    EXPECT_FALSE(active.Button("Command3")->isEnabled());
    ConsoleRig passive(GprsFormatMode, true);
    EXPECT_TRUE(passive.Shown("Text8"));
    EXPECT_TRUE(passive.Shown("Text9"));
    EXPECT_TRUE(passive.Button("Command3")->isEnabled());
    ConsoleRig otherMode(QString(), true);
    EXPECT_TRUE(otherMode.Shown("Text8"));
}

// Each list arranges its own side: "GPRS透传" neither row, "GPRS格式" the identity row, the SMS
// kinds the phone row.
TEST(KindRows, EachListArrangesItsOwnSide) {
    // Coexist format starts both lists on GPRS格式. Switching Combo1 to an SMS kind shows Text4 and
    // hides Text6, while the receive side keeps its identity row.
    ConsoleRig rig(CoexistFormatMode);
    rig.List("Combo1")->setCurrentText(Sms8BitKind);
    EXPECT_TRUE(rig.Shown("Text4"));
    EXPECT_FALSE(rig.Shown("Text6"));
    EXPECT_FALSE(rig.Shown("Text5"));
    EXPECT_TRUE(rig.Shown("Text7"));

    rig.List("Combo2")->setCurrentText(Sms7BitKind);
    EXPECT_TRUE(rig.Shown("Text5"));
    EXPECT_FALSE(rig.Shown("Text7"));

    rig.List("Combo1")->setCurrentText(GprsFormatKind);
    EXPECT_FALSE(rig.Shown("Text4"));
    EXPECT_TRUE(rig.Shown("Text6"));

    // In coexist transparent mode, choosing GPRS透传 on a list hides both of that side's rows.
    ConsoleRig transparent(CoexistTransparentMode);
    transparent.List("Combo1")->setCurrentText(Sms7BitKind);
    EXPECT_TRUE(transparent.Shown("Text4"));
    transparent.List("Combo1")->setCurrentText(GprsTransparentKind);
    EXPECT_FALSE(transparent.Shown("Text4"));
    EXPECT_FALSE(transparent.Shown("Text6"));
}

// The store is read at creation only; the next opening follows it.
TEST(Arrangement, ChangesOfTheStoreWaitForTheNextOpening) {
    ConsoleRig rig(GprsTransparentReturn, false);
    // The store changes after opening, and the window keeps its old arrangement until Open is
    // called again.
    ReadParamText(rig.state.Params, Slot::ApplicationMode, SmsFormatMode);
    ReadParamText(rig.state.Params, Slot::PassiveMode, OnText);
    EXPECT_FALSE(rig.Shown("Text4"));
    EXPECT_FALSE(rig.Shown("Text8"));

    rig.Open();
    EXPECT_TRUE(rig.Shown("Text4"));
    EXPECT_TRUE(rig.Shown("Text8"));
    // After reopening, the list holds the two kinds of the SMS format mode.
    EXPECT_EQ(rig.Entries("Combo1"), (QStringList{Sms7BitKind, Sms8BitKind}));
}

TEST(Arrangement, TheRowCaptionsGoWithTheirBoxes) {
    ConsoleRig rig(SmsFormatMode, false);
    // Every buddied label must be visible exactly when its box is, so a hidden row leaves no stray
    // caption behind.
    for (const QLabel* label : rig.console->findChildren<QLabel*>()) {
        if (label->buddy() == nullptr)
            continue;
        EXPECT_EQ(label->isVisibleTo(rig.console), label->buddy()->isVisibleTo(rig.console))
            << label->text().toStdString();
    }
}

} // namespace
} // namespace mv47::test
