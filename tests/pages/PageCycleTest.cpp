/*
 * Drives BasicAppPage, and at times AddressModePage, SmsChannelPage or a scripted page, through
 * PageRig's virtual clock and simulated module. A test sets up the module and port, clicks a page
 * button to start a query or write job, then advances time with rig.Run, which logs every frame
 * sent. The checks cover the ids sent and when they went out, the prompt texts, the store's
 * display texts, the change marks, and whether the page is still busy. PageWindowTest adds an MDI
 * area so that activating and closing page windows can be tested as well.
 */
#include "PageProbe.h"
#include "PageRig.h"
#include "core/StoreSlots.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "pages/SmsChannelPage.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

// Expected prompt texts, compared word for word with what the page shows.
const QString ReadDone = QStringLiteral(u"参数读取完成！");
const QString ReadFailed = QStringLiteral(u"读取失败！");
// A failure text names the parameter that went unanswered on its second line.
QString FailedAt(const QString& text, const QString& id) {
    // For example, FailedAt(ReadFailed, "000F0C") is the read-failed text followed by a second
    // line that names 000F0C's parameter, as ParamNameOf gives it.
    return text + QStringLiteral(u"\n未应答：") + ParamNameOf(id);
}

// rig is declared before page, so rig.services exists when page is built and outlives it when the
// fixture is destroyed.
class PageCycleTest : public ::testing::Test {
protected:
    PageRig rig;
    BasicAppPage page{
        rig.services}; // Form9: four one-byte flags, query 000F09 000F0C 000F0A 000F0B

    // Returns null when no check box has that object name; the tests dereference the result
    // directly.
    QCheckBox* Box(const char* name) { return page.findChild<QCheckBox*>(QLatin1String(name)); }
    // Silences each of `ids` for its first `times` sends, then lets the module answer it again.
    std::vector<PageRig::Sent> RunWithSilence(const QStringList& ids, int times, qint64 ms) {
        // The silence is set before any time runs, so the very first send of each id goes
        // unanswered.
        for (const QString& id : ids)
            rig.module.SetSilent(id);
        std::vector<PageRig::Sent> log;
        // The loop advances one millisecond per step, so an id is released as soon as its send
        // count reaches `times`. With times 3, sends one to three go unanswered and the fourth is
        // answered.
        for (qint64 step = 0; step < ms; ++step) {
            for (const PageRig::Sent& sent : rig.Run(1))
                log.push_back(sent);
            for (const QString& id : ids) {
                // The count covers the whole log so far, not just this step, so it never resets
                // between items.
                if (int(TimesOf(log, id.toLatin1().constData()).size()) >= times)
                    rig.module.SetSilent(id, false);
            }
        }
        return log;
    }
};

// Checks that the query asks for all four flags in order, stores the answers, shows the done text,
// and leaves the page idle.
TEST_F(PageCycleTest, QueryFillsThePageFromTheModuleAndThenSaysDone) {
    ASSERT_TRUE(rig.OpenPort());
    // With 000F0A and 000F0C set to 1 on the module, the query should show Check2 and Check3
    // ticked.
    ASSERT_TRUE(rig.module.SetValue(u"000F0A", QByteArray(1, '\x01')));
    ASSERT_TRUE(rig.module.SetValue(u"000F0C", QByteArray(1, '\x01')));
    Box("Check1")->setChecked(true); // an unsent edit the query's refresh replaces
    bool filledWhenDone = false;
    // Runs at the moment the message appears, so it records the page as it was then, not after Run
    // returns.
    rig.prompts.onMessage = [&](const QString&) {
        filledWhenDone = Box("Check2")->isChecked() && Box("Check3")->isChecked() &&
                         !Box("Check1")->isChecked() && !IsMarked(Box("Check1"));
    };

    Button(page, "Command2")->click();
    // The link task changes when the button is clicked, before any time has run.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::BasicAppQuery);
    const auto log = rig.Run(2000);

    EXPECT_EQ(Ids(log), QStringList({"000F09", "000F0C", "000F0A", "000F0B"}));
    for (const PageRig::Sent& sent : log)
        EXPECT_EQ(sent.command, ReadCode);
    // The first frame goes out 50 ms after the click, not at once.
    EXPECT_EQ(log.front().at, 50);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({ReadDone}));
    EXPECT_TRUE(filledWhenDone) << "the page is refreshed before the done text shows";
    // 000F0C answered 1 and is stored as on for RemoteSmsChange; 000F09 answered the module's
    // default and is stored as off for BalanceEnquiry.
    EXPECT_EQ(ParamText(rig.state.Params, Slot::RemoteSmsChange), OnText);
    EXPECT_EQ(ParamText(rig.state.Params, Slot::BalanceEnquiry), OffText);
    EXPECT_FALSE(PageProbe::IsBusy(page));
}

// With 000F0C silent, the query sends it four times, 1050 ms apart, then stops before 000F0A and
// shows a single failure text.
TEST_F(PageCycleTest, SilentItemIsSentFourTimesAboutASecondApartThenTheFailedText) {
    ASSERT_TRUE(rig.OpenPort());
    rig.module.SetSilent(u"000F0C");
    QStringList storedAtFailure;
    rig.prompts.onMessage = [&](const QString&) {
        storedAtFailure << ParamText(rig.state.Params, Slot::BalanceEnquiry)
                        << ParamText(rig.state.Params, Slot::RemoteSmsChange);
    };
    Box("Check3")->setChecked(true);

    Button(page, "Command2")->click();
    const auto log = rig.Run(8000);

    const std::vector<qint64> times = TimesOf(log, "000F0C");
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 1050);
    // The items after the failed one are never asked for.
    EXPECT_EQ(Ids(log).count(QStringLiteral("000F0A")), 0);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({FailedAt(ReadFailed, "000F0C")}));
    // The item answered before the failure is taken in; the page is not refreshed.
    EXPECT_EQ(storedAtFailure, QStringList({OffText, QString()}));
    // Check3 keeps the user's tick because a failed query does not refresh the page.
    EXPECT_TRUE(Box("Check3")->isChecked());
    EXPECT_FALSE(PageProbe::IsBusy(page));
}

// With the port closed, the page answers at once, starts no job, and leaves the user's marked edit
// alone.
TEST_F(PageCycleTest, QueryWithThePortClosedSaysSoAtOnce) {
    Box("Check1")->click();
    Button(page, "Command2")->click();
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(
                  u"串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。")}));
    EXPECT_FALSE(PageProbe::IsBusy(page));
    EXPECT_TRUE(IsMarked(Box("Check1"))) << "nothing of the page was touched";
    // Six seconds of clock send nothing and add no second message.
    EXPECT_TRUE(rig.Run(6000).empty());
    EXPECT_EQ(rig.prompts.Messages().size(), 1);
}

// The first query fails on its first item. The second query silences two items for three sends
// each; with four tries per item this passes only if the count restarts both for the new cycle and
// for each item.
TEST_F(PageCycleTest, EveryAnsweredItemAndEveryCycleStartsTheTryCountAfresh) {
    ASSERT_TRUE(rig.OpenPort());
    // An empty module port means the module never answers.
    rig.port.SetModulePort({}); // nothing answers: this query fails
    Button(page, "Command2")->click();
    rig.Run(6000);
    ASSERT_EQ(rig.prompts.Messages(), QStringList({FailedAt(ReadFailed, "000F09")}));
    rig.prompts.Clear();

    rig.port.SetModulePort(PortAddress::Local(1));
    Button(page, "Command2")->click();
    // Two items each need three resends: only a count that restarts per item lets this pass.
    const auto log = RunWithSilence({QStringLiteral("000F09"), QStringLiteral("000F0A")}, 3, 10000);
    EXPECT_EQ(TimesOf(log, "000F09").size(), 4u);
    EXPECT_EQ(TimesOf(log, "000F0A").size(), 4u);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({ReadDone}));
}

// Only the failure of BasicAppPage's own first item, 000F09, is shown; the stopped AddressModePage
// query produces no message of its own.
TEST_F(PageCycleTest, StartingAJobStopsTheJobOfAnotherPage) {
    ASSERT_TRUE(rig.OpenPort());
    rig.port.SetModulePort({}); // nothing answers: each query would fail
    AddressModePage other{rig.services};
    Button(other, "Command2")->click();
    rig.Run(500);
    EXPECT_TRUE(PageProbe::IsBusy(other));

    Button(page, "Command2")->click();
    EXPECT_FALSE(PageProbe::IsBusy(other));
    rig.Run(10000);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({FailedAt(ReadFailed, "000F09")}));
}

// Whatever a job ended with, answers that come after it (late, stray or repeated) only update the
// store: no second message, nothing sent.
struct EndedJob {
    // Used as the name of the test instance, both by PrintTo and by the naming lambda.
    const char* name;
    const char* button;
    const char16_t* outcome;
    const char* unanswered; // the parameter a failure names; null when the job was done
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const EndedJob& job, std::ostream* out) {
    *out << job.name;
}

class AfterTheEnd : public PageCycleTest, public ::testing::WithParamInterface<EndedJob> {};

// Each case first ends a job (done or failed), then sends ten stray answers, and checks that none
// of them produces a message, a frame, or a busy page.
TEST_P(AfterTheEnd, StrayAnswersShowNothingAndSendNothing) {
    const EndedJob& job = GetParam();
    ASSERT_TRUE(rig.OpenPort());
    // The failure cases take the module off the port, so the first item, 000F09, is never
    // answered.
    if (job.unanswered)
        rig.port.SetModulePort({});
    Button(page, job.button)->click();
    rig.Run(8000);
    const QString outcome = QString::fromUtf16(job.outcome);
    ASSERT_EQ(rig.prompts.Messages(),
              QStringList({job.unanswered ? FailedAt(outcome, job.unanswered) : outcome}));
    // A failure shows one warning; a done job shows a message only.
    EXPECT_EQ(rig.prompts.Warnings().size(), job.unanswered ? 1 : 0)
        << "a failure warns; done is only said";

    // Clears BalanceEnquiry so the check below can tell whether a stray answer was stored.
    ReadParamText(rig.state.Params, Slot::BalanceEnquiry, {});
    const QByteArray answer = QByteArray::fromHex("4F3F2F1F5F6F0004000F090301");
    for (int stray = 1; stray <= 10; ++stray)
        rig.port.InjectAfter(stray * 300, answer);
    EXPECT_TRUE(rig.Run(5000).empty());
    EXPECT_EQ(rig.prompts.Messages().size(), 1);
    EXPECT_FALSE(PageProbe::IsBusy(page));
    // The stray value reaches the store only when the link task the job left behind asks for
    // values; otherwise the slot stays empty.
    EXPECT_EQ(ParamText(rig.state.Params, Slot::BalanceEnquiry),
              TaskCode::AsksForValues(rig.state.LinkTask) ? OnText : QString());
}

// Four endings to test: the query and the write, each either done or failed.
INSTANTIATE_TEST_SUITE_P(
    PageCycle, AfterTheEnd,
    ::testing::Values(EndedJob{"QueryDone", "Command2", u"参数读取完成！", nullptr},
                      EndedJob{"QueryFailed", "Command2", u"读取失败！", "000F09"},
                      EndedJob{"WriteDone", "Command3", u"参数设置完成！", nullptr},
                      EndedJob{"WriteFailed", "Command3", u"设置失败！", "000F09"}),
    [](const auto& info) { return std::string(info.param.name); });

// The AddressModePage write sends its two items in order, the module takes both values, and the
// page shows the set-done text.
TEST_F(PageCycleTest, WriteSendsTheListToTheModuleAndSaysDone) {
    ASSERT_TRUE(rig.OpenPort());
    AddressModePage form8{rig.services};
    ASSERT_TRUE(SelectEntry(List(form8, "Combo1"), QStringLiteral(u"GPRS透明回传")));
    Edit(form8, "Text4")->setText(QStringLiteral("1000"));

    Button(form8, "Command3")->click();
    EXPECT_EQ(rig.state.LinkTask, TaskCode::AddressModeWrite);
    // The pending repower is already set at the click, before any frame has gone out.
    EXPECT_TRUE(rig.session.RepowerPending());
    const auto log = rig.Run(2000);

    EXPECT_EQ(Ids(log), QStringList({"000F02", "000F03"}));
    // The second frame written carries 000F03 with value 1000, which is 0x03E8, as its last two
    // bytes.
    EXPECT_EQ(rig.port.Written().value(1).toHex(' ').toUpper(),
              QByteArray("4F 3F 2F 1F 5F 6F 00 04 00 0F 03 01 03 E8"));
    // Choosing GPRS透明回传 is written to the module as the single byte 00.
    EXPECT_EQ(rig.module.Value(u"000F02"), QByteArray(1, '\x00'));
    EXPECT_EQ(rig.module.Value(u"000F03"), QByteArray::fromHex("03E8"));
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"参数设置完成！")}));
}

// With 000F0A silent, the write tries it four times, never sends 000F0B, and the failure text
// lists what the module had already confirmed.
TEST_F(PageCycleTest, SilentWriteItemEndsWithTheWriteFailedText) {
    ASSERT_TRUE(rig.OpenPort());
    rig.module.SetSilent(u"000F0A");
    Button(page, "Command3")->click();
    const auto log = rig.Run(8000);
    EXPECT_EQ(TimesOf(log, "000F0A").size(), 4u);
    EXPECT_EQ(Ids(log).count(QStringLiteral("000F0B")), 0);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({FailedAt(QStringLiteral(u"设置失败！"), "000F0A") +
                           QStringLiteral(u"\n已写入：话费查询 关闭、回测测试 关闭")}))
        << "what the module confirmed before the silence is named with its value";
}

// With the port closed, "设置" takes the values into the store and clears the marks. It saves to a
// file only when a current file is set, and the text shown says where the values went.
TEST_F(PageCycleTest, SetWithThePortClosedTakesTheValuesAndSaysWhereTheyWent) {
    int saves = 0;
    // The save command always succeeds; `saves` counts how many times it is called.
    page.SetSaveCommand([&] { return ++saves > 0; });
    Box("Check4")->click();

    Button(page, "Command3")->click();
    rig.Run(5000);

    EXPECT_EQ(ParamText(rig.state.Params, Slot::RemoteGprsChange), OnText);
    EXPECT_EQ(saves, 0) << "no current file: nothing to save";
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"未连接模块，参数只保存在本机中！")}));
    EXPECT_FALSE(IsMarked(Box("Check4")));
    EXPECT_FALSE(rig.session.RepowerPending());
    // No job starts, so the link task stays Connected.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_FALSE(PageProbe::IsBusy(page));

    rig.prompts.Clear();
    rig.state.CurrentFile = QStringLiteral("/tmp/module.MV47");
    Button(page, "Command3")->click();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"未连接模块，参数只保存到参数文件中！")}));
}

// The help button shows its text and hands no list to either job.
TEST_F(PageCycleTest, HelpOnlyShowsItsText) {
    Button(page, "Command1")->click();
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"功能未添加，请等待下一版本软件！")}));
    EXPECT_TRUE(PageProbe::WriteItems(page).isEmpty());
    EXPECT_TRUE(PageProbe::QueryItems(page).isEmpty());
    EXPECT_FALSE(PageProbe::IsBusy(page));
}

// A page whose write list the test chooses, for what the real pages here never do.
class ScriptedPage : public SettingsPage {
public:
    using SettingsPage::SettingsPage;
    // The write list the test chooses, returned unchanged on every call.
    QList<WriteItem> items;
    // When false, CheckBeforeWrite stops the write before anything is taken.
    bool allowWrite = true;

protected:
    QList<WriteItem> WriteItems(QStringList&) override { return items; }
    bool CheckBeforeWrite() override { return allowWrite; }
};

// The first item goes out; the 89-character value stops the write at the second item, so the third
// is never sent, and the message names the parameter id.
TEST_F(PageCycleTest, ValueTooLongForAFrameStopsTheWriteNamingTheParameter) {
    ASSERT_TRUE(rig.OpenPort());
    ScriptedPage scripted{rig.services, PageDescriptions::GprsChannel()};
    scripted.items = {{"00080E", "60", Slot::HeartbeatTime, "60"},
                      {"000804", QString(89, QLatin1Char('a')), Slot::MainDomain, "long"},
                      {"00080D", "3", Slot::FailureCount, "3"}};
    Button(scripted, "Command3")->click();
    const auto log = rig.Run(5000);
    EXPECT_EQ(Ids(log), QStringList({"00080E"}));
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"参数000804的值过长，无法发送！")}));
    EXPECT_FALSE(PageProbe::IsBusy(scripted));
}

// A veto from CheckBeforeWrite leaves the store untouched and does not cancel the query already
// running on the other page.
TEST_F(PageCycleTest, VetoedWriteTakesNothingAndStopsNothing) {
    ASSERT_TRUE(rig.OpenPort());
    Button(page, "Command2")->click();
    ScriptedPage scripted{rig.services, PageDescriptions::GprsChannel()};
    scripted.allowWrite = false;
    scripted.items = {{"00080E", "60", Slot::HeartbeatTime, "60"}};
    Button(scripted, "Command3")->click();
    EXPECT_TRUE(ParamText(rig.state.Params, Slot::HeartbeatTime).isEmpty());
    EXPECT_TRUE(PageProbe::IsBusy(page));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::BasicAppQuery);
}

// A marked control's text is exactly 255,0,0. SetBrack clears the mark and puts back the palette
// colour the box had before.
TEST_F(PageCycleTest, ChangeMarkIsExactlyPureRedAndClearsToTheNormalColour) {
    QCheckBox* box = Box("Check1");
    const QColor normal = box->palette().color(QPalette::WindowText);
    box->click();
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The alpha bits are masked off so that only the RGB value is compared.
    EXPECT_EQ(box->palette().color(QPalette::Text).rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(IsMarked(box));
    page.SetBrack();
    EXPECT_FALSE(IsMarked(box));
    EXPECT_EQ(box->palette().color(QPalette::WindowText), normal);
}

// Pages in the main window's document area.
class PageWindowTest : public PageCycleTest {
protected:
    QMdiArea area;
    QMdiSubWindow* basicWindow = nullptr;
    QMdiSubWindow* smsWindow = nullptr;
    // After addSubWindow the area owns sms; the fixture never deletes it.
    SmsChannelPage* sms = new SmsChannelPage(rig.services);

    void SetUp() override {
        // What the main window's child windows do on activation.
        QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [](QMdiSubWindow* window) {
            if (auto* activated = window ? qobject_cast<SettingsPage*>(window->widget()) : nullptr)
                activated->OnActivated();
        });
        // page is a fixture member, not a heap object, so TearDown has to take it back from the
        // area.
        basicWindow = area.addSubWindow(&page);
        smsWindow = area.addSubWindow(sms);
        area.show();
        basicWindow->show();
        smsWindow->show();
    }
    void TearDown() override {
        // The fixture owns `page`; take it back before the area deletes its windows.
        basicWindow->setWidget(nullptr);
        // Without these two steps the area would delete page along with its window, and the
        // fixture would then destroy it a second time.
        page.setParent(nullptr);
    }
};

// BalanceEnquiry is Check1 and LoopbackTest is Check2. On reactivation the marked Check1 keeps the
// user's edit, while the unmarked Check2 shows the value that reached the store in the meantime.
TEST_F(PageWindowTest, ActivationKeepsUnsentEditsAndRefreshesTheRest) {
    ReadParamText(rig.state.Params, Slot::BalanceEnquiry, OnText);
    area.setActiveSubWindow(basicWindow);
    EXPECT_TRUE(Box("Check1")->isChecked());

    Box("Check1")->click();
    EXPECT_TRUE(IsMarked(Box("Check1")));
    area.setActiveSubWindow(smsWindow);
    ReadParamText(rig.state.Params, Slot::LoopbackTest, OnText); // arrived meanwhile
    area.setActiveSubWindow(basicWindow);

    EXPECT_FALSE(Box("Check1")->isChecked()) << "the user's edit stays";
    EXPECT_TRUE(IsMarked(Box("Check1")));
    EXPECT_TRUE(Box("Check2")->isChecked()) << "an unchanged box shows the store";
    EXPECT_FALSE(IsMarked(Box("Check2")));
}

// Closing the window is refused; the window is only hidden, so the page and the values typed into
// it survive and the window can be shown again.
TEST_F(PageWindowTest, ClosingHidesThePageAndKeepsItsValues) {
    QPointer<QMdiSubWindow> window = smsWindow;
    sms->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    Edit(*sms, "Text6")->setText(QStringLiteral("9"));

    EXPECT_FALSE(smsWindow->close());

    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(smsWindow->isHidden());
    EXPECT_EQ(Edit(*sms, "Text6")->text(), QStringLiteral("9"));
    smsWindow->show();
    EXPECT_FALSE(smsWindow->isHidden());
}

} // namespace
} // namespace mv47::test
