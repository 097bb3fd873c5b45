#include "link/StartupRead.h"
#include "ConnectRig.h"
#include "LinkProbe.h"
#include "core/StoreSlots.h"
#include "link/ConnectTexts.h"
#include "linkui/ConnectDialog.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;

constexpr int ProbeAt = 1000;       // one second after "连接进入"
constexpr qint64 QuietMs = 100;     // at 9600 baud
constexpr qint64 SenderMs = 10;     // Timer3
constexpr qint64 WatchdogMs = 1000; // Timer2
const QString Old = QStringLiteral("old");

// The whole road from "连接进入" to the overview: the connect dialog wired to the start-up
// read as the main window wires them, with the hooks recorded on a timeline.
class StartupReadTest : public testing::Test {
protected:
    StartupReadTest() {
        for (int slot = 0; slot < TableSize; ++slot)
            ReadParamText(rig.state.Params, slot, Old);
        QObject::connect(&dialog, &ConnectDialog::ModuleDetected, &read,
                         &StartupRead::StartAfterDetection);
        auto note = [this](const char* what) {
            return
                [this, what] { events << QStringLiteral("%1 %2").arg(rig.clock.Now()).arg(what); };
        };
        // As the main window plugs them in.
        QObject::connect(&read.Job(), &LinkJob::Started, [note] {
            note("showOverview")();
            note("showWaitBox")();
        });
        QObject::connect(&read.Job(), &LinkJob::Done, [note] {
            note("hideWaitBox")();
            note("showOverview")();
            note("refreshOverview")();
        });
        QObject::connect(&read.Job(), &LinkJob::Failed, note("hideWaitBox"));
        QObject::connect(&read.Job(), &LinkJob::Stopped, [note] {
            note("showOverview")();
            note("refreshOverview")();
        });
        dialog.show();
    }

    // Clicks "连接进入" and runs the clock until the first read of the start-up read went out.
    void ConnectAndStartReading() {
        dialog.findChild<QPushButton*>("Command1")->click();
        rig.clock.Advance(ProbeAt + 500);
        ASSERT_FALSE(dialog.isVisible());
    }

    ConnectRig rig;
    ConnectDialog dialog{rig.services, rig.panels, nullptr, ConnectRig::OnePort()};
    StartupRead read{rig.services, rig.panels};
    QStringList events;
};

TEST_F(StartupReadTest, ReadsAll37IdentifiersInOrderTenMsAfterEachAnswer) {
    ConnectAndStartReading();
    rig.clock.Advance(60'000);

    const QStringList ids = rig.SentIds();
    ASSERT_EQ(ids.size(), 1 + StartupReadCount);
    for (int index = 1; index <= StartupReadCount; ++index)
        EXPECT_EQ(ids[index], rig.state.ParamIdList[index]) << index;
    EXPECT_EQ(ids[1], "000000");
    EXPECT_EQ(ids.last(), "000804");

    // The probe's answer is the first arrival; each later arrival answers one read, and the next
    // read goes out one quiet interval and 10 ms after it.
    const auto& writes = rig.port.writes;
    const auto& arrivals = rig.port.arrivals;
    ASSERT_EQ(arrivals.size(), 1 + StartupReadCount);
    const qint64 detectedAt = arrivals[0] + QuietMs;
    EXPECT_EQ(writes[1].at, detectedAt + 100 + SenderMs); // Timer5, then Timer3
    for (int i = 2; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].at, arrivals[i - 1] + QuietMs + SenderMs) << i;

    const qint64 started = detectedAt + 100;
    const qint64 ended = arrivals.last() + QuietMs + SenderMs;
    EXPECT_EQ(events, QStringList({QStringLiteral("%1 showOverview").arg(started),
                                   QStringLiteral("%1 showWaitBox").arg(started),
                                   QStringLiteral("%1 hideWaitBox").arg(ended),
                                   QStringLiteral("%1 showOverview").arg(ended),
                                   QStringLiteral("%1 refreshOverview").arg(ended)}));
    EXPECT_EQ(rig.panels.PanelText(2), QStringLiteral(u"参数来源：MV47"));
    EXPECT_EQ(rig.panels.PanelText(1), QStringLiteral(u"已连接 COM3 9600,N,8,1"));
    EXPECT_FALSE(test::LinkProbe::Timer2(read).IsArmed());
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_NE(ParamText(rig.state.Params, Slot::ModuleVersion), Old);
}

// The values the read is about to take go in one change, so whatever shows them is refreshed
// once, before the windows are shown.
TEST_F(StartupReadTest, TheValuesToBeReadGoAtOnceBeforeTheReadStarts) {
    QStringList heard;
    QObject::connect(&rig.state.Params, &ParameterModel::valueChanged,
                     [&](int slot) { heard << QStringLiteral("value %1").arg(slot); });
    QObject::connect(&rig.state.Params, &ParameterModel::valuesChanged,
                     [&] { heard << QStringLiteral("values"); });
    QObject::connect(&read.Job(), &LinkJob::Started, [&] { heard << QStringLiteral("started"); });
    read.CheckMV47();
    EXPECT_EQ(heard, QStringList({"values", "started"}));
}

TEST_F(StartupReadTest, SilentThirdItemIsSentFourTimesThenTheReadFails) {
    ASSERT_TRUE(rig.module.SetSilent(u"000451"));
    ConnectAndStartReading();
    rig.clock.Advance(60'000);

    QList<qint64> thirdSends;
    for (const auto& write : rig.port.writes)
        if (write.bytes.mid(8, 3).toHex().toUpper() == "000451")
            thirdSends << write.at;
    ASSERT_EQ(thirdSends.size(), 4);
    for (int i = 1; i < thirdSends.size(); ++i)
        EXPECT_EQ(thirdSends[i] - thirdSends[i - 1], WatchdogMs + SenderMs);
    EXPECT_EQ(rig.SentIds().last(), "000451"); // nothing after the give-up

    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{QStringLiteral(u"查询失败！\n未应答：") + ParamNameOf("000451")});
    EXPECT_EQ(rig.panels.PanelText(2), QStringLiteral(u"参数来源：MV47（未读完）"));
    EXPECT_EQ(events.last(), QStringLiteral("%1 hideWaitBox").arg(thirdSends.last() + WatchdogMs));
    EXPECT_NE(ParamText(rig.state.Params, Slot::ModuleVersion), Old);
    EXPECT_NE(ParamText(rig.state.Params, Slot::SmsFlag50), Old);
    // What the read did not get holds no value, not the one before it; what it does not read
    // keeps its value.
    for (int slot = 0; slot < TableSize; ++slot) {
        if (slot == Slot::ModuleVersion || slot == Slot::SmsFlag50 || slot == Slot::PowerSaving)
            continue;
        const ParamSpec* param = FindParamBySlot(slot);
        const bool readAtStart = param != nullptr && param->startupRead != 0;
        EXPECT_EQ(ParamText(rig.state.Params, slot), readAtStart ? QString() : Old) << slot;
    }
}

TEST_F(StartupReadTest, StoppedReadEndsAtOnceAndShowsWhatWasRead) {
    ConnectAndStartReading();
    rig.clock.Advance(500);
    const int sentBeforeStop = rig.port.writes.size();
    events.clear();
    rig.session.Cancel(); // the wait box was closed with OK
    rig.clock.Advance(60'000);

    EXPECT_EQ(rig.port.writes.size(), sentBeforeStop);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_EQ(rig.panels.PanelText(2), QStringLiteral(u"参数来源：MV47（未读完）"));
    EXPECT_EQ(events,
              QStringList({QStringLiteral("%1 showOverview").arg(rig.clock.Now() - 60'000),
                           QStringLiteral("%1 refreshOverview").arg(rig.clock.Now() - 60'000)}));
    EXPECT_FALSE(test::LinkProbe::Timer2(read).IsArmed());
    EXPECT_FALSE(test::LinkProbe::Timer3(read).IsArmed());
}

TEST_F(StartupReadTest, LateAnswerAfterTheEndOnlyUpdatesTheStore) {
    ConnectAndStartReading();
    rig.clock.Advance(60'000);
    const int sent = rig.port.writes.size();
    events.clear();
    ReadParamText(rig.state.Params, Slot::ModuleVersion, Old);

    rig.line.Write(MakeReadCommand(QStringLiteral("000000")).Bytes()); // one more answer comes in
    rig.clock.Advance(1000);

    EXPECT_EQ(rig.port.writes.size(), sent);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_NE(ParamText(rig.state.Params, Slot::ModuleVersion), Old);
}

} // namespace
} // namespace mv47
