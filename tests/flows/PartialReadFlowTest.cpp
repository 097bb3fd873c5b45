// A start-up read that ends part way: what it did not read is marked as unread, never shown as an
// empty or an earlier value, and the wait box counts as the status bar does.
#include "ToolRig.h"
#include "WindowReadouts.h"
#include "main/WaitBox.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString Unread = u"未读取"_s;

bool LooksUnread(MainWindow& window, int box) {
    const auto* edit = window.Overview()->findChild<QLineEdit*>(u"Text%1"_s.arg(box));
    return edit->text() == Unread && edit->palette().color(QPalette::Text) == QColor(Qt::gray);
}

// Overview boxes by the start-up read's order: the version is item 1, the identity address item
// 20, the balance enquiry item 33.
constexpr int VersionBox = 2;
constexpr int IdentityBox = 23;
constexpr int BalanceBox = 8;

TEST(PartialRead, AStoppedRereadMarksWhatItDidNotReadAgainAndCountsLikeTheStatusBar) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    ASSERT_EQ(OverviewText(rig.window, IdentityBox), u"4660"_s);
    ASSERT_TRUE(rig.module.SetValue(u"000000", QByteArray("MV4702")));

    Trigger(rig.window, u"sReread"_s);
    rig.clock.Advance(5 * 115); // five items read, the sixth not sent yet
    EXPECT_EQ(WaitBoxCount(rig.window), u"5/37"_s);
    rig.clock.Advance(10); // the sixth goes out: both name it
    EXPECT_EQ(WaitBoxCount(rig.window), u"6/37"_s);
    EXPECT_TRUE(ActivityText(rig.window).endsWith(u"（6/37）"_s))
        << ActivityText(rig.window).toStdString();

    rig.prompts.questionAnswers = {true}; // "是否退出自动查询": OK
    rig.window.CurrentWaitBox()->close();
    rig.clock.Advance(10'000);

    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47（未读完）"_s);
    EXPECT_EQ(OverviewText(rig.window, VersionBox), u"MV4702"_s);
    EXPECT_TRUE(LooksUnread(rig.window, IdentityBox)) << "not the value of the earlier read";
    EXPECT_TRUE(LooksUnread(rig.window, BalanceBox));
}

TEST(PartialRead, AnItemThatNeverAnswersLeavesItAndTheRestUnread) {
    ToolRig rig;
    ASSERT_TRUE(rig.module.SetSilent(u"000D01"));
    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command1"_s);
    rig.clock.Advance(30'000);

    ASSERT_EQ(rig.prompts.Messages().size(), 1);
    EXPECT_TRUE(rig.prompts.Messages().first().startsWith(u"查询失败！"_s));
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47（未读完）"_s);
    EXPECT_EQ(OverviewText(rig.window, VersionBox), u"MV4701"_s);
    EXPECT_TRUE(LooksUnread(rig.window, IdentityBox));
    EXPECT_TRUE(LooksUnread(rig.window, BalanceBox));
    EXPECT_EQ(WaitBoxCount(rig.window), QString());
}

TEST(PartialRead, APulledAdapterLeavesTheRestUnread) {
    ToolRig rig;
    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command1"_s);
    rig.clock.Advance(1000 + 110 + 100 + 5 * 115); // five items read
    rig.port.Remove();
    rig.clock.Advance(10'000);

    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47（未读完）"_s);
    EXPECT_EQ(OverviewText(rig.window, VersionBox), u"MV4701"_s);
    EXPECT_TRUE(LooksUnread(rig.window, IdentityBox));
    EXPECT_TRUE(LooksUnread(rig.window, BalanceBox));
}

} // namespace
} // namespace mv47::test
