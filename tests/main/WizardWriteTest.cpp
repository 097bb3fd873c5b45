/*
 * Tests what Finish on Form7 does with the entries: the write items it builds, what the parameter
 * store and the save callback take, and how the write job sends the items to the simulated module
 * on the virtual clock. Enter types one Entries set into both windows without navigating, Finish
 * clicks Form7's Command1, and rig.Run advances the clock while logging each frame sent. Tests
 * that expect frames open the port first; with it closed, only the store and the file take the
 * values. MainProbe reaches into the wizard's job to set items, read counters and check whether it
 * is busy.
 */
#include "MainProbe.h"
#include "WizardRig.h"
#include "core/StoreSlots.h"
#include "pages/PageWidgets.h"
#include "protocol/ParamText.h"
#include "support/RecordingJob.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

// The final prompts after a full write and after a failed one; a failure can append the items
// already written.
const QString Done = QStringLiteral(u"参数设置完成！");
const QString Failed = QStringLiteral(u"设置失败！");

// What the user enters in Form6 and Form7 before "完成设置".
struct Entries {
    // The defaults are a format mode with identity 1 and neither server chosen, the smallest set
    // that passes every check.
    const char16_t* mode = u"GPRS格式传输";
    const char* type = "";
    const char* length = "";
    const char* start = "";
    const char* maximum = "";
    const char* target = "";
    const char* phone = "";
    const char* identity = "1";
    const char* option = ""; // "Option1", "Option2" or "" for neither
    const char* ip = "";
    const char* port = "";
    const char* domain = "";
};

Entries SmartWithOwnServer() {
    Entries e;
    e.mode = u"GPRS透明智能2";
    e.type = "BCD";
    e.length = "4";
    e.start = "1";
    e.maximum = "10";
    e.identity = "4660";
    e.option = "Option1";
    e.ip = "10.0.0.1";
    e.port = "5000";
    e.domain = "a.cn";
    return e;
}

class WizardWriteTest : public ::testing::Test {
protected:
    WizardRig rig;

    // Fills the boxes directly: the windows need not be shown, and hidden boxes get their text
    // too.
    void Enter(const Entries& e) {
        WizardModePage* form6 = rig.wizard.Form6();
        WizardServerPage* form7 = rig.wizard.Form7();
        ASSERT_TRUE(SelectEntry(List(form6, "Combo1"), QString::fromUtf16(e.mode)));
        if (*e.type) {
            ASSERT_TRUE(SelectEntry(List(form6, "Combo2"), QLatin1String(e.type)));
        }
        Edit(form6, "Text1")->setText(QLatin1String(e.length));
        Edit(form6, "Text2")->setText(QLatin1String(e.start));
        Edit(form6, "Text3")->setText(QLatin1String(e.maximum));
        Edit(form6, "Text4")->setText(QLatin1String(e.target));
        Edit(form6, "Text5")->setText(QLatin1String(e.phone));
        Edit(form7, "Text1")->setText(QLatin1String(e.identity));
        if (*e.option)
            Click(form7, e.option);
        Edit(form7, "Text2")->setText(QLatin1String(e.ip));
        Edit(form7, "Text3")->setText(QLatin1String(e.port));
        Edit(form7, "Text4")->setText(QLatin1String(e.domain));
    }
    void Finish() { Click(rig.wizard.Form7(), "Command1"); }
};

// The write list "完成设置" builds, with the bytes of each frame.
struct ListCase {
    const char* name;
    Entries entries;
    // Each item gives the id, the value text, the value bytes in hex and the frame length. The
    // length is 12 plus the value bytes, so one byte makes 13 and four make 16.
    std::vector<ListedItem> items;
};

class WriteListTest : public WizardWriteTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(WriteListTest, FinishBuildsTheListInOrder) {
    Enter(GetParam().entries);
    Finish();
    // WriteList converts the job's items for comparison, so their order counts.
    EXPECT_EQ(WriteList(MainProbe::Job(rig.wizard).Items()), GetParam().items);
}

Entries FixedWithMakerServer() {
    Entries e;
    e.mode = u"GPRS透明固定";
    e.target = "1000";
    e.option = "Option2";
    e.ip = "1.2.3.4"; // the maker's server keeps the module's own address: not written
    return e;
}

Entries PhoneWithEmptyDomain() {
    Entries e;
    e.mode = u"短信透明传输";
    // Eleven phone digits become six BCD bytes with a leading 0 nibble: 13912345678 is written as
    // 01 39 12 34 56 78.
    e.phone = "13912345678";
    e.identity = "65535";
    e.option = "Option1";
    e.ip = "10.0.0.1";
    e.port = "65535";
    return e;
}

// The order is the mode code, the mode's own fields, the identity, then the server choice and, for
// the own server, IP, port and domain. For example, 4660 is 12 34, 5000 is 13 88 and 10 is 0A. A
// domain is a length byte then its text, so a.cn is 04 61 2E 63 6E and an empty one is 00. The
// maker's server writes only 000813 with 1, and neither server writes no 000813.
INSTANTIATE_TEST_SUITE_P(
    Lists, WriteListTest,
    ::testing::Values(ListCase{"SmartModeOwnServer",
                               SmartWithOwnServer(),
                               {{"000F02", "8", "08", 13},
                                {"000F07", "BCD", "02", 13},
                                {"000F05", "4", "04", 13},
                                {"000F04", "1", "01", 13},
                                {"000F06", "10", "0A", 13},
                                {"000D01", "4660", "12 34", 14},
                                {"000813", "0", "00", 13},
                                {"000802", "10.0.0.1", "0A 00 00 01", 16},
                                {"000803", "5000", "13 88", 14},
                                {"000804", "a.cn", "04 61 2E 63 6E", 17}}},
                      ListCase{"FixedModeMakerServer",
                               FixedWithMakerServer(),
                               {{"000F02", "9", "09", 13},
                                {"000F03", "1000", "03 E8", 14},
                                {"000D01", "1", "00 01", 14},
                                {"000813", "1", "01", 13}}},
                      ListCase{"PhoneModeEmptyDomain",
                               PhoneWithEmptyDomain(),
                               {{"000F02", "4", "04", 13},
                                {"000F08", "13912345678", "01 39 12 34 56 78", 18},
                                {"000D01", "65535", "FF FF", 14},
                                {"000813", "0", "00", 13},
                                {"000802", "10.0.0.1", "0A 00 00 01", 16},
                                {"000803", "65535", "FF FF", 14},
                                {"000804", "", "00", 13}}},
                      ListCase{"FormatModeNeitherServer",
                               Entries{},
                               {{"000F02", "2", "02", 13}, {"000D01", "1", "00 01", 14}}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(WizardWriteTest, StoreTakesTheWrittenValuesAndLeavesTheOthers) {
    // A smart-mode finish writes no target, so the 777 stored beforehand must survive.
    ReadParamText(rig.state.Params, Slot::TargetAddress, QStringLiteral("777"));
    Enter(SmartWithOwnServer());
    Finish();
    const std::pair<int, QString> expected[] = {
        {Slot::ApplicationMode, QStringLiteral(u"GPRS透明智能2")},
        {Slot::AddressType, QStringLiteral("BCD")},
        {Slot::AddressLength, QStringLiteral("4")},
        {Slot::StartPosition, QStringLiteral("1")},
        {Slot::GroupMaximum, QStringLiteral("10")},
        {Slot::IdentityAddress, QStringLiteral("4660")},
        {Slot::ServerType, QStringLiteral(u"自建")},
        {Slot::MainServerIp, QStringLiteral("10.0.0.1")},
        {Slot::MainServerPort, QStringLiteral("5000")},
        {Slot::MainDomain, QStringLiteral("a.cn")},
        {Slot::TargetAddress, QStringLiteral("777")},
    };
    for (const auto& [slot, text] : expected)
        EXPECT_EQ(ParamText(rig.state.Params, slot), text) << "slot " << slot;

    ReadParamText(rig.state.Params, Slot::MainServerIp, QStringLiteral("9.9.9.9"));
    Enter(FixedWithMakerServer());
    Finish();
    EXPECT_EQ(ParamText(rig.state.Params, Slot::ServerType), QStringLiteral(u"岚蔚"));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::MainServerIp), QStringLiteral("9.9.9.9"));
}

TEST_F(WizardWriteTest, WithThePortClosedOnlyTheStoreAndTheFileTakeTheValues) {
    Enter(SmartWithOwnServer());
    // Without a current file, the save callback is not called.
    Finish();
    EXPECT_EQ(rig.saves, 0) << "no current file";
    rig.state.CurrentFile = QStringLiteral("/tmp/module.MV47");
    Finish();
    EXPECT_EQ(rig.saves, 1);
    // Running the clock confirms nothing is sent later. Both prompts say the values stayed local,
    // and no write task or repower is started.
    rig.Run(3000);
    EXPECT_TRUE(rig.port.Written().isEmpty());
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"未连接模块，参数只保存在本机中！"),
                           QStringLiteral(u"未连接模块，参数只保存到参数文件中！")}));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::AutoDetect);
    EXPECT_FALSE(rig.session.RepowerPending());
    EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
}

TEST_F(WizardWriteTest, FaultyModeEntriesAtFinishTakeNothing) {
    // Form6 was left with a mode and then emptied behind Form7's back (another window, a file).
    Enter(SmartWithOwnServer());
    // A length of 0 fails Form6's own check; Finish checks Form6 again and refuses the whole set
    // with a general message.
    Edit(rig.wizard.Form6(), "Text1")->setText(QStringLiteral("0"));
    rig.state.CurrentFile = QStringLiteral("/tmp/module.MV47");
    // The port is open and a file is set, so any take, save or send would show.
    ASSERT_TRUE(rig.OpenPort());
    Finish();
    rig.Run(2000);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({QStringLiteral(u"所填写数据出错了！")}));
    EXPECT_TRUE(MainProbe::Job(rig.wizard).Items().isEmpty());
    EXPECT_TRUE(ParamText(rig.state.Params, Slot::ApplicationMode).isEmpty());
    EXPECT_EQ(rig.saves, 0);
    EXPECT_TRUE(rig.port.Written().isEmpty());
}

TEST_F(WizardWriteTest, WritesEveryItemToTheModuleThenSaysDone) {
    ASSERT_TRUE(rig.OpenPort());
    rig.state.CurrentFile = QStringLiteral("/tmp/module.MV47");
    Enter(SmartWithOwnServer());
    Finish();
    // Finish sets the link task and the repower flag and saves the file at once, before any frame
    // goes out.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::WizardWrite);
    EXPECT_TRUE(rig.session.RepowerPending());
    EXPECT_EQ(rig.saves, 1);

    const auto log = rig.Run(3000);

    EXPECT_EQ(Ids(log), QStringList({"000F02", "000F07", "000F05", "000F04", "000F06", "000D01",
                                     "000813", "000802", "000803", "000804"}));
    // The first frame leaves 50 ms after Finish.
    EXPECT_EQ(log.front().at, 50);
    // These are the raw bytes the simulated module holds after the run; the domain is the length
    // byte 4 followed by a.cn.
    const std::pair<const char16_t*, QByteArray> written[] = {
        {u"000F02", QByteArray::fromHex("08")},
        {u"000F07", QByteArray::fromHex("02")},
        {u"000F05", QByteArray::fromHex("04")},
        {u"000F04", QByteArray::fromHex("01")},
        {u"000F06", QByteArray::fromHex("0A")},
        {u"000D01", QByteArray::fromHex("1234")},
        {u"000813", QByteArray::fromHex("00")},
        {u"000802", QByteArray::fromHex("0A000001")},
        {u"000803", QByteArray::fromHex("1388")},
        {u"000804", QByteArray("\x04"
                               "a.cn")},
    };
    for (const auto& [id, value] : written)
        EXPECT_EQ(rig.module.Value(id), value) << QString::fromUtf16(id).toStdString();
    EXPECT_EQ(rig.prompts.Messages(), QStringList({Done}));
    // All ten items are counted as written; the job is idle and keeps its task code.
    EXPECT_EQ(MainProbe::AutoWrite(MainProbe::Job(rig.wizard)), 10);
    EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::WizardWrite) << "the task code stays after the write";
}

TEST_F(WizardWriteTest, UnansweredItemIsSentFourTimesAbout550MsApartThenTheFailedText) {
    ASSERT_TRUE(rig.OpenPort());
    // In the default set, 000D01 comes second after the mode code 000F02, so one item is answered
    // before the silence.
    rig.module.SetSilent(u"000D01");
    std::optional<qint64> failedAt;
    rig.wizard.Form7(); // built before the prompts are watched
    Entries e;
    e.option = "Option2";
    Enter(e);
    Finish();

    std::vector<WizardRig::Sent> log;
    // The clock steps 1 ms at a time, for up to 5 s, to catch the exact moment the failure prompt
    // appears.
    for (int step = 0; step < 5000 && !failedAt; ++step) {
        for (const WizardRig::Sent& sent : rig.Run(1))
            log.push_back(sent);
        if (!rig.prompts.shown.empty())
            failedAt = rig.clock.Now();
    }
    // The clock runs on to prove nothing more is sent after the failure.
    for (const WizardRig::Sent& sent : rig.Run(3000))
        log.push_back(sent);

    const std::vector<qint64> times = TimesOf(log, "000D01");
    // There are four sends, 550 ms apart, and the failure prompt appears 500 ms after the last.
    // The prompt names the one item already written, the wait box hides once, and 000813, which
    // Option2 would add next, is never reached.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 550);
    ASSERT_TRUE(failedAt);
    EXPECT_EQ(*failedAt, times.back() + 500);
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({Failed + QStringLiteral(u"\n已写入：串口地址模式 GPRS格式传输")}));
    EXPECT_EQ(rig.waitBoxHides, 1);
    EXPECT_EQ(Ids(log).count(QStringLiteral("000813")), 0);
    EXPECT_EQ(MainProbe::AutoCount(MainProbe::Job(rig.wizard)), 4);
    EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
}

TEST_F(WizardWriteTest, TryCountStartsAfreshWithEveryWriteAndEveryAnsweredItem) {
    ASSERT_TRUE(rig.OpenPort());
    Entries e;
    e.option = "Option2";
    Enter(e);
    // The first write fails at its first item, so its prompt lists nothing written.
    rig.module.SetSilent(u"000F02");
    Finish();
    rig.Run(3000);
    ASSERT_EQ(rig.prompts.Messages(), QStringList({Failed}));
    rig.prompts.Clear();

    // Two items each stay silent for three sends: only a count that restarts with the write and
    // with each answered item lets the write through.
    Finish();
    // Each id listed here starts answering once it has been sent three times.
    QStringList stillSilent{QStringLiteral("000F02"), QStringLiteral("000D01")};
    rig.module.SetSilent(u"000D01");
    std::vector<WizardRig::Sent> log;
    for (int step = 0; step < 6000; ++step) {
        for (const WizardRig::Sent& sent : rig.Run(1))
            log.push_back(sent);
        // This is checked after every 1 ms step, so an id answers right after its third send and
        // its fourth send gets the reply.
        for (const QString& id : std::as_const(stillSilent)) {
            if (TimesOf(log, id.toLatin1().constData()).size() >= 3)
                rig.module.SetSilent(id, false);
        }
    }
    // Four sends each matches the limit in the unanswered-item test, and the write then goes on to
    // a single 000813.
    EXPECT_EQ(TimesOf(log, "000F02").size(), 4u);
    EXPECT_EQ(TimesOf(log, "000D01").size(), 4u);
    EXPECT_EQ(Ids(log).count(QStringLiteral("000813")), 1);
    EXPECT_EQ(rig.prompts.Messages(), QStringList({Done}));
}

// The address is checked with the other entries, before anything is taken or sent: a bad one
// no longer leaves the module half set up.
TEST_F(WizardWriteTest, InvalidMainAddressIsRefusedBeforeAnythingIsSent) {
    ASSERT_TRUE(rig.OpenPort());
    // An octet above 255, three parts and letters are each refused. The prompts are cleared for
    // each address so each message stands alone.
    for (const char* address : {"300.1.1.1", "10.0.0", "a.b.c.d"}) {
        SCOPED_TRACE(address);
        rig.prompts.Clear();
        Entries e;
        e.option = "Option1";
        e.ip = address;
        e.port = "5000";
        e.domain = "a.cn";
        Enter(e);
        Finish();
        const auto log = rig.Run(3000);
        // No frame goes out, not even the mode code, and neither address slot is taken.
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(rig.prompts.Messages(),
                  QStringList({QStringLiteral(u"警告，输入的IP地址非法，退出设置地址！")}));
        EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
        EXPECT_TRUE(ParamText(rig.state.Params, Slot::MainServerIp).isEmpty())
            << "nothing is taken";
        EXPECT_TRUE(ParamText(rig.state.Params, Slot::MainDomain).isEmpty());
    }
}

TEST_F(WizardWriteTest, ValueTooLongForAFrameEndsTheWriteNamingTheParameter) {
    ASSERT_TRUE(rig.OpenPort());
    WizardWriteJob& job = MainProbe::Job(rig.wizard);
    // These items have no store slot and are set straight into the job, so they skip the wizard's
    // checks and box limits.
    const auto item = [](const char* id, const QString& value) {
        return WriteItem{QLatin1String(id), value, WriteItem::NoSlot, {}};
    };
    job.SetItems({item("000D01", QStringLiteral("1")),
                  item("000804", QString(89, QLatin1Char('a'))),
                  item("000803", QStringLiteral("5000"))});
    job.Start();
    const auto log = rig.Run(3000);
    EXPECT_EQ(Ids(log), QStringList({"000D01"}));
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({QStringLiteral(u"参数000804的值过长，无法发送！")}));
    EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
}

TEST_F(WizardWriteTest, WriteStopsTheRunningJobAndIsStoppedByTheNextOne) {
    ASSERT_TRUE(rig.OpenPort());
    // Another job holds the link with its own task code.
    RecordingJob other(rig.session, TaskCode::SetAllWrite);
    other.Start();
    Enter(Entries{});
    Finish();
    // Starting the wizard's write halts the running job once and takes over the link.
    EXPECT_EQ(other.halts, 1);
    EXPECT_TRUE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));

    other.Start(); // the next job takes the link
    // The wizard's job is halted without showing its done or failed prompt.
    EXPECT_FALSE(MainProbe::IsBusy(MainProbe::Job(rig.wizard)));
    rig.Run(3000);
    EXPECT_TRUE(rig.prompts.shown.empty());
}

} // namespace
} // namespace mv47::test
