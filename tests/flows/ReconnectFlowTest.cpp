// Getting back to the module from any state, and seeing how far a job has come, on the virtual
// clock.
#include "ToolRig.h"
#include "WindowReadouts.h"
#include "core/StoreSlots.h"
#include "main/WaitBox.h"
#include "protocol/ParamTable.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Counts the frames whose bytes 8 to 10, written as upper-case hex, equal id; a frame carrying 00
// 08 04 there counts for "000804". A frame shorter than 11 bytes yields fewer hex digits and never
// matches.
int CountOf(const QList<QByteArray>& written, const QString& id) {
    int count = 0;
    for (const QByteArray& frame : written)
        count += frame.mid(8, 3).toHex().toUpper() == id.toLatin1() ? 1 : 0;
    return count;
}

TEST(Reconnect, AfterThePortWasPulledTheMenuCommandFindsAndReadsTheModuleAgain) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    EXPECT_EQ(OverviewText(rig.window, 23), u"4660"_s);

    // Pulling the adapter must drop the link at once, with exactly one message; the 10 s advance
    // then shows that no retry or second box follows.
    rig.port.Remove();
    EXPECT_EQ(rig.window.PanelText(1), u"未连接"_s);
    ASSERT_EQ(rig.prompts.Messages().size(), 1);
    EXPECT_TRUE(rig.prompts.Messages().first().startsWith(u"串口 COM1 已断开"_s));
    rig.clock.Advance(10'000);
    EXPECT_EQ(rig.prompts.Messages().size(), 1) << "nothing else follows";

    // The adapter is back, with a module whose identity address changed meanwhile.
    rig.port.SetPresentPorts({PortAddress::Local(1)});
    // 0x012C is 300, the value the overview's identity box must show after the reconnect.
    rig.module.SetValue(u"000D01", QByteArray::fromHex("012C"));
    // Only the frames sent by the reconnect are counted below.
    rig.port.ClearWritten();
    Trigger(rig.window, u"sConnect"_s);
    ConnectDialog* dialog = Form1(rig.window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    Click(*dialog, u"Command1"_s);
    // Clock time for the search's first attempt, the quiet interval and well past the end of the
    // start-up read.
    rig.clock.Advance(1200 + 100 + 10'000);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rig.window.PanelText(1), u"已连接 COM1 9600,N,8,1"_s);
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47"_s);
    // The probe and the read's first item both carry 000000, so a full reconnect sends it twice;
    // 000804 once shows the read ran a single time.
    EXPECT_EQ(CountOf(rig.port.Written(), u"000000"_s), 2) << "the probe and the first read";
    EXPECT_EQ(CountOf(rig.port.Written(), u"000804"_s), 1);
    EXPECT_EQ(OverviewText(rig.window, 23), u"300"_s);
    EXPECT_EQ(rig.prompts.Messages().size(), 1);
}

TEST(Reconnect, ClosingTheDialogOpenedFromTheMenuOnlyClosesIt) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    Trigger(rig.window, u"sConnect"_s);
    ConnectDialog* dialog = Form1(rig.window);
    ASSERT_NE(dialog, nullptr);
    // Rejecting the dialog opened from the menu must not ask to quit or run the quit command,
    // unlike at start-up.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(rig.prompts.Questions().isEmpty());
    EXPECT_EQ(rig.quits, 0);
}

TEST(Reconnect, RereadRunsTheStartUpReadAgainOnTheOpenPortOnly) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    // 0x0102 is 258, which the reread must bring into box 23.
    rig.module.SetValue(u"000D01", QByteArray::fromHex("0102"));

    Trigger(rig.window, u"sReread"_s);
    rig.clock.Advance(10'000);
    // On an open port the reread skips the probe, so 000000 goes out only once, as the read's
    // first item.
    EXPECT_EQ(CountOf(rig.port.Written(), u"000000"_s), 1);
    EXPECT_EQ(CountOf(rig.port.Written(), u"000804"_s), 1);
    EXPECT_EQ(OverviewText(rig.window, 23), u"258"_s);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());

    rig.port.Remove();
    // Drops the disconnect message so that the refusal is the only one left.
    rig.prompts.Clear();
    rig.port.ClearWritten();
    Trigger(rig.window, u"sReread"_s);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{u"串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。"_s});
    // With no open port the reread sends nothing at all.
    EXPECT_TRUE(rig.port.Written().isEmpty());
}

TEST(Progress, TheStartUpReadCountsItsItemsAndTheOverviewFillsInAsTheyArrive) {
    ToolRig rig;
    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command1"_s);
    // 1000 + 110 + 100 = 1210 ms: the probe has answered and the read has not finished an item
    // yet, so the box shows 0/37.
    rig.clock.Advance(1000 + 110 + 100); // the probe answered, Timer5
    EXPECT_EQ(WaitBoxCount(rig.window), u"0/37"_s);

    // Each item: the answer after 5 ms, 100 ms of quiet, 10 ms to the next send.
    rig.clock.Advance(5 * 115);
    // 5 × 115 = 575 ms more completes five items.
    EXPECT_EQ(WaitBoxCount(rig.window), u"5/37"_s);
    const auto* bar = rig.window.CurrentWaitBox()->findChild<QProgressBar*>(u"ProgressBar"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(bar->maximum(), 37);
    EXPECT_EQ(OverviewText(rig.window, 2), u"MV4701"_s) << "the version is shown already";
    // The counter names the item on its way, so it reads 6/37 once the sixth is sent, not when it
    // is answered.
    rig.clock.Advance(10); // the sixth item goes out
    EXPECT_TRUE(ActivityText(rig.window).startsWith(u"正在查询："_s));
    EXPECT_TRUE(ActivityText(rig.window).endsWith(u"（6/37）"_s))
        << ActivityText(rig.window).toStdString();

    rig.clock.Advance(10'000);
    // An empty count means the wait box is gone once the read has ended.
    EXPECT_EQ(WaitBoxCount(rig.window), QString());
    EXPECT_EQ(ActivityText(rig.window), QString());
}

TEST(Progress, SetAllCountsItsThirtyThreeItems) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    Trigger(rig.window, u"sSetAll"_s);
    EXPECT_EQ(WaitBoxCount(rig.window), u"0/33"_s);
    // 3 × 115 + 10 = 355 ms: three items answered and the fourth just sent, hence 4/33.
    rig.clock.Advance(3 * 115 + 10); // three written, the fourth on its way
    EXPECT_EQ(WaitBoxCount(rig.window), u"4/33"_s);
    EXPECT_TRUE(ActivityText(rig.window).startsWith(u"正在设置："_s));
    EXPECT_TRUE(ActivityText(rig.window).endsWith(u"（4/33）"_s));
    rig.clock.Advance(10'000);
    EXPECT_EQ(WaitBoxCount(rig.window), QString());
}

TEST(Progress, APageWaitsWithItsButtonsWhileItsQueryRuns) {
    ToolRig rig;
    rig.ConnectAndReadEverything();
    Trigger(rig.window, u"sSerialChannel"_s);
    QWidget* page = rig.window.Children().Find(u"Form10"_s);
    ASSERT_NE(page, nullptr);
    auto* query = Find<QAbstractButton>(*page, u"Command2"_s);
    auto* set = Find<QAbstractButton>(*page, u"Command3"_s);

    query->click();
    // Both buttons stay disabled for as long as the page's query runs.
    EXPECT_FALSE(query->isEnabled());
    EXPECT_FALSE(set->isEnabled());
    rig.clock.Advance(60);
    // By 60 ms the first of the page's three items, 000E00, has gone out.
    EXPECT_EQ(ActivityText(rig.window), u"正在查询："_s + ParamNameOf(u"000E00"_s) + u"（1/3）"_s);

    rig.clock.Advance(2000);
    EXPECT_TRUE(query->isEnabled());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_EQ(ActivityText(rig.window), QString());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"参数读取完成！"_s});
}

} // namespace
} // namespace mv47::test
