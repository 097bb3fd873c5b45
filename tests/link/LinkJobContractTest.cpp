#include "core/ParameterModel.h"
#include "core/StoreSlots.h"
#include "link/IdentityDialogue.h"
#include "link/ItemJob.h"
#include "link/LinkLists.h"
#include "link/ModuleReset.h"
#include "link/ModuleSearch.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "support/RecordingJob.h"
#include "support/ServicesRig.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace mv47::test {
namespace {

// What every job of the link promises, whatever it does: starting it stops the job before it,
// a job another one took the link from says and sends nothing more, and once it has finished
// no answer reaches it.

// Every signal a job sends, by name.
struct Heard {
    QStringList names;

    void Listen(LinkJob& job) {
        const auto note = [this](const char* name) {
            return [this, name] { names << QLatin1String(name); };
        };
        QObject::connect(&job, &LinkJob::Started, note("Started"));
        QObject::connect(&job, &LinkJob::Progress, note("Progress"));
        QObject::connect(&job, &LinkJob::ItemConfirmed, note("ItemConfirmed"));
        QObject::connect(&job, &LinkJob::Done, note("Done"));
        QObject::connect(&job, &LinkJob::Failed, note("Failed"));
        QObject::connect(&job, &LinkJob::Stopped, note("Stopped"));
    }
};

// How each kind of job is made, started and answered in the rig. `Answer` makes the module
// send what the job waits for (once the job is no longer current, it must not reach it).
struct ListJobKind {
    using Job = ItemJob;
    static constexpr bool finishes = true;
    static std::unique_ptr<Job> Make(ServicesRig& rig) {
        auto job = std::make_unique<ItemJob>(
            rig.services, TaskCode::SerialChannelQuery, JobTiming::PageCycle, [&rig](int) {
                rig.link.SendFrame(MakeReadCommand(QStringLiteral("000E00")));
                return true;
            });
        job->SetIds({QStringLiteral("000E00"), QStringLiteral("000E01")});
        return job;
    }
    static void Start(ServicesRig&, Job& job) { job.Start(); }
    static void Answer(ServicesRig& rig) {
        rig.link.SendFrame(MakeReadCommand(QStringLiteral("000E00")));
    }
};

struct SearchKind {
    using Job = ModuleSearch;
    static constexpr bool finishes = true;
    static std::unique_ptr<Job> Make(ServicesRig& rig) {
        FillParamIdList(rig.state);
        return std::make_unique<ModuleSearch>(rig.services);
    }
    static void Start(ServicesRig&, Job& job) {
        job.Start({{PortAddress::Local(1), QStringLiteral("9600,N,8,1")}});
    }
    static void Answer(ServicesRig& rig) {
        rig.link.SendFrame(MakeReadCommand(rig.state.ParamIdList[1]));
    }
};

struct ResetKind {
    using Job = ModuleReset;
    static constexpr bool finishes = true;
    static std::unique_ptr<Job> Make(ServicesRig& rig) {
        return std::make_unique<ModuleReset>(rig.services);
    }
    static void Start(ServicesRig&, Job& job) { job.Start(); }
    static void Answer(ServicesRig& rig) { rig.link.SendFrame(MakeFactoryResetCommand()); }
};

// The identity change waits for the user and the server: it holds the link until another job
// takes it, and never finishes on its own.
struct IdentityKind {
    using Job = IdentityDialogue;
    static constexpr bool finishes = false;
    static std::unique_ptr<Job> Make(ServicesRig& rig) {
        return std::make_unique<IdentityDialogue>(rig.services);
    }
    static void Start(ServicesRig&, Job& job) { job.ApplyForChange(); }
    static void Answer(ServicesRig& rig) { rig.link.SendFrame(MakeIdentityStatusQuery()); }
};

template <class Kind> class LinkJobContract : public testing::Test {
protected:
    LinkJobContract() {
        rig.state.LinkTask = TaskCode::Connected;
        EXPECT_TRUE(rig.OpenPort());
        heard.Listen(*job);
    }

    ServicesRig rig;
    std::unique_ptr<typename Kind::Job> job = Kind::Make(rig);
    Heard heard;
};

using JobKinds = testing::Types<ListJobKind, SearchKind, ResetKind, IdentityKind>;
TYPED_TEST_SUITE(LinkJobContract, JobKinds);

TYPED_TEST(LinkJobContract, StartingItStopsTheJobBeforeIt) {
    RecordingJob before(this->rig.session, TaskCode::BasicAppQuery);
    before.Start();
    TypeParam::Start(this->rig, *this->job);
    EXPECT_EQ(before.halts, 1);
    EXPECT_EQ(this->rig.session.Current(), this->job.get());
    EXPECT_EQ(this->heard.names.value(0), QStringLiteral("Started"));
}

TYPED_TEST(LinkJobContract, AJobHaltedByTheNextOneSaysAndSendsNothingMore) {
    TypeParam::Start(this->rig, *this->job);
    RecordingJob next(this->rig.session, TaskCode::BasicAppQuery);
    next.Start();
    const QStringList heardBefore = this->heard.names;
    this->rig.port.ClearWritten();

    this->rig.clock.Advance(60'000);
    TypeParam::Answer(this->rig);
    this->rig.clock.Advance(60'000);

    EXPECT_EQ(this->heard.names, heardBefore);
    ASSERT_EQ(this->rig.port.Written().size(), 1) << "only the answer the test asked for";
    EXPECT_EQ(this->rig.session.Current(), &next);
}

TYPED_TEST(LinkJobContract, NothingReachesAJobThatFinished) {
    if constexpr (!TypeParam::finishes)
        GTEST_SKIP() << "the job never finishes on its own";
    TypeParam::Start(this->rig, *this->job);
    this->rig.clock.Advance(60'000);
    ASSERT_FALSE(this->job->IsCurrent());
    const QStringList heardAtTheEnd = this->heard.names;
    ASSERT_TRUE(heardAtTheEnd.contains(QStringLiteral("Done")))
        << heardAtTheEnd.join(u' ').toStdString();
    this->rig.port.ClearWritten();

    TypeParam::Answer(this->rig);
    this->rig.clock.Advance(60'000);

    EXPECT_EQ(this->heard.names, heardAtTheEnd);
    EXPECT_EQ(this->rig.port.Written().size(), 1) << "only the answer the test asked for";
}

// A list job tells every listener which parameter each answer confirmed and how far it got,
// then that it is done.
TEST(ListJobSignals, EachAnsweredItemIsConfirmedByItsSlotThenDone) {
    ServicesRig rig;
    rig.state.LinkTask = TaskCode::Connected;
    ASSERT_TRUE(rig.OpenPort());
    std::unique_ptr<ItemJob> job = ListJobKind::Make(rig);
    QList<int> confirmed;
    QStringList steps;
    QObject::connect(job.get(), &LinkJob::ItemConfirmed, [&](int slot) { confirmed << slot; });
    QObject::connect(job.get(), &LinkJob::Progress, [&](int done, int total) {
        steps << QStringLiteral("%1/%2").arg(done).arg(total);
    });
    Heard heard;
    heard.Listen(*job);

    job->Start();
    rig.clock.Advance(10'000);

    EXPECT_EQ(confirmed, QList<int>({Slot::SerialSetting, Slot::PassiveMode}));
    EXPECT_EQ(steps, QStringList({"1/2", "2/2"}));
    EXPECT_EQ(heard.names, QStringList({"Started", "ItemConfirmed", "Progress", "ItemConfirmed",
                                        "Progress", "Done"}));
}

// The job takes an answer and times its next send before the parameter store hears of the
// value, so what the store's listeners do with it (the overview is refreshed) runs within the
// wait for that send instead of delaying it.
TEST(ListJobSignals, TheNextSendIsTimedBeforeTheStoreHearsOfTheValue) {
    ServicesRig rig;
    ASSERT_TRUE(rig.OpenPort());
    std::unique_ptr<ItemJob> job = ListJobKind::Make(rig);
    QStringList order;
    QObject::connect(job.get(), &LinkJob::Progress,
                     [&](int done, int) { order << QStringLiteral("answer %1").arg(done); });
    QObject::connect(&rig.state.Params, &ParameterModel::valueChanged,
                     [&](int slot) { order << QStringLiteral("value %1").arg(slot); });

    job->Start();
    rig.clock.Advance(10'000);

    // The second answer holds the same value: the store has nothing new to tell.
    EXPECT_EQ(order, QStringList({"answer 1", QStringLiteral("value %1").arg(Slot::SerialSetting),
                                  "answer 2"}));
}

// A write list tells the parameter model which of its values the module confirmed, and which one
// it gave up on, so that every program holding a model hears of its writes, windows or none.
TEST(ListJobSignals, AWriteListTellsTheModelWhatTheModuleConfirmed) {
    ServicesRig rig;
    rig.state.LinkTask = TaskCode::Connected;
    ASSERT_TRUE(rig.OpenPort());
    ParameterModel& model = rig.state.Params;
    model.TakeRead(Slot::SerialSetting, quint32(1));
    model.TakeWrite(Slot::SerialSetting, quint32(2));
    model.TakeRead(Slot::PassiveMode, quint32(0));
    model.TakeWrite(Slot::PassiveMode, quint32(1));
    rig.module.SetSilent(u"000E01");
    QStringList written;
    QObject::connect(&model, &ParameterModel::written,
                     [&](int slot, const ParamValue& before, const ParamValue& after, bool ok) {
                         written << QStringLiteral("%1 %2->%3 %4")
                                        .arg(slot)
                                        .arg(std::get<quint32>(before))
                                        .arg(std::get<quint32>(after))
                                        .arg(ok ? "confirmed" : "unconfirmed");
                     });
    const QStringList ids{QStringLiteral("000E00"), QStringLiteral("000E01")};
    ItemJob job(rig.services, TaskCode::SerialChannelWrite, JobTiming::PageCycle,
                [&rig, &ids](int index) {
                    rig.link.SendFrame(MakeReadCommand(ids.value(index)));
                    return true;
                });
    job.SetItems({{ids[0], QStringLiteral("2"), Slot::SerialSetting, {}},
                  {ids[1], QStringLiteral("1"), Slot::PassiveMode, {}}});

    job.Start();
    rig.clock.Advance(60'000);

    EXPECT_EQ(written, QStringList({QStringLiteral("%1 1->2 confirmed").arg(Slot::SerialSetting),
                                    QStringLiteral("%1 0->1 unconfirmed").arg(Slot::PassiveMode)}));
}

} // namespace
} // namespace mv47::test
