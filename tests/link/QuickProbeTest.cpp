/*
 * Checks ModuleSearch at the fast pace against the simulated module on COM3. Candidates are opened
 * one window apart in list order, each with the same probe. A search with no answer fails one
 * window after the last open. At 1200 baud the fast window stretches long enough for the slow
 * reply.
 */
#include "ConnectRig.h"
#include "link/LinkCandidates.h"
#include "link/ModuleSearch.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;

// Auto-detection at the fast pace, against the simulated module on COM3.
class QuickProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fills the parameter-id list in the shared state before any search starts.
        FillParamIdList(rig.state);
        rig.link.SetPace(LinkPace::Fast);
        QObject::connect(&search, &ModuleSearch::Found,
                         [this](const LinkCandidate& candidate) { found << candidate.settings; });
    }

    ConnectRig rig;
    ModuleSearch search{rig.services};
    QStringList found;
};

TEST_F(QuickProbeTest, CandidatesAreTried250MsApartInTheirOrderWithTheSameProbe) {
    ASSERT_TRUE(rig.module.SetLine({38400, sim::Parity::Even, 8, 1}));
    const QStringList bauds = {"4800", "9600", "19200", "38400"};
    const QStringList formats = {"N,8,1", "N,8,2", "O,8,1", "O,8,2", "E,8,1", "E,8,2"};
    // Four bauds of six formats; 38400,E,8,1 is the 23rd candidate, as 3 × 6 + 5 = 23.
    search.Start(BuildCandidateList({"COM3"}, bauds, formats));

    rig.clock.Advance(60'000);

    ASSERT_EQ(rig.port.opens.size(), 23); // the module answers on the 23rd candidate
    for (int i = 0; i < rig.port.opens.size(); ++i)
        EXPECT_EQ(rig.port.opens[i].at, (i + 1) * 250) << i;
    EXPECT_EQ(rig.OpenedSettings().mid(0, 3),
              QStringList({"4800,N,8,1", "4800,N,8,2", "4800,O,8,1"}));
    EXPECT_EQ(found, QStringList{"38400,E,8,1"});
    for (const auto& write : rig.port.writes)
        EXPECT_EQ(write.bytes.toHex(' '), "4f 3f 2f 1f 5f 6f 00 04 00 00 00 02");
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
}

TEST_F(QuickProbeTest, AFailedSearchEndsOneQuickWindowAfterTheLastCandidate) {
    rig.line.SetModulePort({});
    int failed = 0;
    QObject::connect(&search, &LinkJob::Failed, [&failed] { ++failed; });
    // Two candidates open at 250 and 500 ms, and the search fails at 750 ms, one window after the
    // second open.
    search.Start(BuildCandidateList({"COM3"}, {"9600", "115200"}, {"N,8,1"}));

    rig.clock.Advance(749);
    EXPECT_EQ(failed, 0);
    rig.clock.Advance(1);
    EXPECT_EQ(failed, 1);
}

TEST_F(QuickProbeTest, At1200BaudACandidateHasTimeForTheProbesAnswerOnTheWire) {
    // 30 characters of probe and answer take 250 ms at 1200 baud; the line delivers the answer
    // that late, and the 30 ms guard follows.
    ASSERT_TRUE(rig.module.SetLine({1200, sim::Parity::None, 8, 1}));
    rig.line.SetLineDelayMs(250);
    search.Start(BuildCandidateList({"COM3"}, {"1200"}, {"N,8,1"}));

    rig.clock.Advance(10'000);

    EXPECT_EQ(found, QStringList{"1200,N,8,1"});
    // At 1200 baud the fast window grows to 380 ms, while the standard pace stays at 1000 ms.
    EXPECT_EQ(CandidateWindow::For("1200,N,8,1", LinkPace::Fast), 380ms);
    EXPECT_EQ(CandidateWindow::For("1200,N,8,1", LinkPace::Standard), 1000ms);
}

} // namespace
} // namespace mv47
