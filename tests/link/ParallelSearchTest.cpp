/*
 * Checks the connect dialog's auto-detect when several local ports are searched at the same time.
 * Each port walks its own candidate list on a separate simulated search port driven by the shared
 * clock. The first answer stops every port and reopens the module on the tool's own port. The
 * tests check the per-port order, the time taken, the status line, cancelling, a failure that
 * names missing ports, and last-known settings tried first.
 */
#include "ConnectRig.h"
#include "link/ConnectTexts.h"
#include "link/LastKnownLink.h"
#include "linkui/ConnectDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;
using test::SimulatedSerialPort;

const QString Auto = ConnectTexts::AutoDetect;
// The module sits on COM5, the last of the three.
const QList<PortAddress> ThreePorts = {PortAddress::Local(3), PortAddress::Local(4),
                                       PortAddress::Local(5)};

// The connect dialog over three ports, the module on the last one at 38400,N,8,1 (the 37th
// candidate of a port's list). The search's own ports are simulated lines on the same clock.
class ParallelSearchTest : public testing::Test {
protected:
    ParallelSearchTest() {
        // 38400,N,8,1 is the 37th candidate. With nine bauds of six formats each, 38400 is the
        // seventh baud, and 6 × 6 + 1 = 37, with N,8,1 the first format.
        EXPECT_TRUE(rig.module.SetLine({38400, sim::Parity::None, 8, 1}));
        rig.line.SetPresentPorts(ThreePorts);
        rig.line.SetModulePort(ThreePorts.last());
        QList<PortEntry> entries;
        for (const PortAddress& address : ThreePorts)
            entries.append({address, {}});
        dialog = std::make_unique<ConnectDialog>(rig.services, rig.panels, nullptr,
                                                 ConnectRig::Ports(entries), rig.SearchPorts());
        QObject::connect(dialog.get(), &ConnectDialog::ModuleDetected, [this] { ++detected; });
        dialog->show();
        // All three combos on auto-detect make ConnectClicked start a search over every port.
        for (const char* combo : {"Combo1", "Combo2", "Combo3"})
            dialog->findChild<QComboBox*>(combo)->setCurrentText(Auto);
    }
    // What the search's port for `address` was asked to open, in order.
    QStringList SettingsTriedOn(const PortAddress& address) const {
        QStringList settings;
        // Collects across every search port, because the test does not fix which simulated port
        // served which address.
        for (const SimulatedSerialPort* port : rig.searchPorts) {
            for (const auto& [opened, setting] : port->OpenAttempts()) {
                if (opened == address)
                    settings << setting;
            }
        }
        return settings;
    }
    QString Status() const { return dialog->findChild<QLabel*>("SearchStatus")->text(); }

    ConnectRig rig;
    std::unique_ptr<ConnectDialog> dialog;
    int detected = 0;
};

TEST_F(ParallelSearchTest, AtTheFastPaceEveryPortWalksItsListWithQuickWindows) {
    rig.link.SetPace(LinkPace::Fast);
    dialog->ConnectClicked();
    rig.clock.Advance(12'000); // 37 candidates, a second each at the standard pace

    EXPECT_EQ(detected, 1);
    // At the fast pace the 37 candidates fit well inside 12 s, while the standard pace needs about
    // 37 s.
    EXPECT_EQ(SettingsTriedOn(ThreePorts.first()).size(), 37);
}

TEST_F(ParallelSearchTest, EveryPortWalksItsOwnListAtOnceAndTheFirstAnswerWins) {
    dialog->ConnectClicked();
    // At 36.5 s the 37th one-second window on COM5 has not closed, so nothing is detected yet.
    rig.clock.Advance(36'500);
    EXPECT_EQ(detected, 0);
    // By 37.5 s it has, the same time a single port would take, so the ports ran side by side.
    rig.clock.Advance(1000); // one port's time, not three

    ASSERT_EQ(detected, 1);
    ASSERT_EQ(rig.searchPorts.size(), 3);
    const QList<LinkCandidate> oneList =
        BuildCandidateList({QStringLiteral("COM3")}, BaudChoices(), FormatChoices());
    QStringList detectionOrder;
    for (const LinkCandidate& candidate : oneList.mid(0, 37))
        detectionOrder << candidate.settings;
    for (const PortAddress& address : ThreePorts)
        EXPECT_EQ(SettingsTriedOn(address), detectionOrder) << address.Name().toStdString();
    for (const SimulatedSerialPort* port : rig.searchPorts) {
        EXPECT_FALSE(port->IsOpen());
        // One probe per candidate tried, 37 in all, each starting with id "000000".
        EXPECT_EQ(port->Written().size(), 37); // the probe, as a single port's search sends it
        EXPECT_EQ(test::IdOf(port->Written().first()), "000000");
    }
    // The module is taken up on the tool's own port.
    ASSERT_EQ(rig.port.opens.size(), 1);
    EXPECT_EQ(rig.port.opens[0].address, ThreePorts.last());
    EXPECT_EQ(rig.port.opens[0].settings, "38400,N,8,1");
    EXPECT_TRUE(rig.link.IsOpen());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_TRUE(rig.session.RepowerPending());
    EXPECT_EQ(rig.panels.PanelText(StatusPanelLink), QStringLiteral(u"已连接 COM5 38400,N,8,1"));
    EXPECT_FALSE(dialog->isVisible());

    // Another minute shows that every port stopped at the winning candidate and none went on.
    rig.clock.Advance(60'000);
    EXPECT_EQ(SettingsTriedOn(ThreePorts.first()).size(), 37);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

TEST_F(ParallelSearchTest, ShowsTheCandidateOfEachPortAndStops) {
    dialog->ConnectClicked();
    rig.clock.Advance(11'500);
    // At 11.5 s each port is on its 11th of 54 candidates. That is 2400 (6 × 1200 before it) with
    // the fifth format, E,8,1.
    EXPECT_EQ(Status(), QStringLiteral(u"正在尝试 COM3 2400,E,8,1（11/54） · "
                                       u"COM4 2400,E,8,1（11/54） · COM5 2400,E,8,1（11/54）"));

    // During a search Command1 stops it, and every search port is closed at once.
    dialog->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(dialog->IsSearching());
    for (const SimulatedSerialPort* port : rig.searchPorts)
        EXPECT_FALSE(port->IsOpen());
    rig.clock.Advance(60'000);
    // The clock running on adds no further attempts after the stop.
    EXPECT_EQ(SettingsTriedOn(ThreePorts.last()).size(), 11);
    EXPECT_EQ(detected, 0);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

TEST_F(ParallelSearchTest, NoModuleAnywhereFailsOnceWithThePortsThatWouldNotOpen) {
    // COM4 is no longer present and no port has the module.
    rig.line.SetPresentPorts({ThreePorts[0], ThreePorts[2]});
    rig.line.SetModulePort({});
    dialog->ConnectClicked();
    // 54 candidates at one second each end just after 54 s, so no message has come at 54.5 s.
    rig.clock.Advance(54'500);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    rig.clock.Advance(1000);

    // One message for the whole search: the port that would not open and its reason, then the
    // failed auto-detect text.
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{QStringLiteral(u"COM4：不存在。\n自动识别失败，请核查是否有MV47连接？")});
    EXPECT_EQ(detected, 0);
    EXPECT_FALSE(dialog->IsSearching());
}

TEST_F(ParallelSearchTest, TheLastKnownSettingsGoFirstOnTheirPort) {
    // A stored last-known link puts its settings first on COM5 only.
    SaveLastKnownLink(KnownLinkOf(QStringLiteral("COM5"), QStringLiteral("38400,N,8,1")));
    dialog->ConnectClicked();
    rig.clock.Advance(1500);
    EXPECT_EQ(detected, 1);
    // The other ports walk their normal order and had only reached the first candidate when COM5
    // answered.
    EXPECT_EQ(SettingsTriedOn(ThreePorts.first()), QStringList{"1200,N,8,1"});
}

} // namespace
} // namespace mv47
