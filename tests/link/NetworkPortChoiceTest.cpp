/*
 * Checks how a network serial-server address is chosen, checked, connected and remembered through
 * the connect and change-port dialogs. The fixture gives the simulated line a local COM3 and puts
 * the module on an rfc2217 server. Each test opens a dialog and picks the network entry in the
 * port combo, which opens a NetworkPortDialog. It then fills that dialog's host, port and kind
 * fields and advances the rig clock to let the link attempt run. Remembered addresses persist
 * through RememberNetworkPort and LoadRecentNetworkPorts, so later dialogs list them.
 */
#include "ConnectRig.h"
#include "link/ConnectTexts.h"
#include "link/RecentNetworkPorts.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/ConnectDialog.h"
#include "linkui/NetworkPortDialog.h"
#include "linkui/NetworkPortTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

using test::ConnectRig;

PortAddress Network(const char* text) {
    // Dereferences the optional without a check, so it is only given addresses known to parse.
    return *PortAddress::ParseNetwork(QString::fromLatin1(text));
}

const PortAddress Server = Network("rfc2217://10.0.0.5:4001");

// The connect and change-port dialogs with a local COM3 and the module on a serial server.
class NetworkPortChoiceTest : public testing::Test {
protected:
    NetworkPortChoiceTest() {
        // Both a local port and the server are present, so the lists show a local entry and a
        // network entry side by side.
        rig.line.SetPresentPorts({PortAddress::Local(3), Server});
        rig.line.SetModulePort(Server);
    }
    // Both dialog types take the same constructor arguments, so one helper builds either one. The
    // dialog is shown so that the visibility checks on its children mean something.
    template <class Dialog> std::unique_ptr<Dialog> Make() {
        auto dialog =
            std::make_unique<Dialog>(rig.services, rig.panels, nullptr, ConnectRig::OnePort());
        dialog->show();
        return dialog;
    }
    static QComboBox* PortCombo(QDialog& dialog) { return dialog.findChild<QComboBox*>("Combo1"); }
    static QStringList Entries(QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // Chooses "网络串口…" as a user does and returns the dialog it opens.
    static NetworkPortDialog* AskForAddress(QDialog& dialog) {
        QComboBox* combo = PortCombo(dialog);
        const int entry = combo->findText(NetworkPortTexts::ListEntry);
        combo->setCurrentIndex(entry);
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so
        // the signal is sent by hand to trigger the dialog's reaction.
        Q_EMIT combo->activated(entry);
        // The address dialog is looked up as a child of the port dialog, and it must already be
        // visible after the activation.
        auto* asked = dialog.findChild<NetworkPortDialog*>();
        EXPECT_TRUE(asked != nullptr && asked->isVisible());
        return asked;
    }
    static void Fill(NetworkPortDialog& asked, const QString& host, int port, const QString& kind) {
        asked.findChild<QLineEdit*>("HostEdit")->setText(host);
        asked.findChild<QSpinBox*>("PortSpin")->setValue(port);
        asked.findChild<QComboBox*>("KindCombo")->setCurrentText(kind);
    }
    static bool NoteShown(QDialog& dialog) {
        // isVisibleTo judges the note against the dialog, so the answer depends only on the
        // dialog's own show and hide of the note.
        return dialog.findChild<QLabel*>("ServerSettingsNote")->isVisibleTo(&dialog);
    }

    ConnectRig rig;
};

TEST_F(NetworkPortChoiceTest, RememberedAddressesFollowTheLocalPortsThenTheNetworkEntry) {
    // Server is remembered last, so it is listed first: recent addresses come newest first.
    RememberNetworkPort(Network("tcp://box:4002"));
    RememberNetworkPort(Server);
    const QStringList networkPart = {Server.Name(), QStringLiteral("tcp://box:4002"),
                                     NetworkPortTexts::ListEntry};

    auto connectDialog = Make<ConnectDialog>();
    // The connect dialog lists local ports, then remembered addresses, then the network entry, and
    // ends with auto-detect.
    EXPECT_EQ(Entries(PortCombo(*connectDialog)),
              QStringList{"COM3"} + networkPart + QStringList{ConnectTexts::AutoDetect});
    auto changeDialog = Make<ChangePortDialog>();
    // The change-port dialog has the same list without the auto-detect entry.
    EXPECT_EQ(Entries(PortCombo(*changeDialog)), QStringList{"COM3"} + networkPart);
}

TEST_F(NetworkPortChoiceTest, AnAddressTypedInConnectsLikeAPortAndIsRemembered) {
    auto dialog = Make<ConnectDialog>();
    NetworkPortDialog* asked = AskForAddress(*dialog);
    ASSERT_NE(asked, nullptr);
    const auto labels = asked->findChildren<QLabel*>();
    // Every input field must have a label whose buddy is that field, so each field has a
    // keyboard-reachable caption.
    for (const char* field : {"HostEdit", "PortSpin", "KindCombo"}) {
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->buddy() != nullptr && label->buddy()->objectName() == field;
        })) << field;
    }
    Fill(*asked, QStringLiteral("10.0.0.5"), 4001, NetworkPortTexts::KindRfc2217);
    asked->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(PortCombo(*dialog)->currentText(), Server.Name());
    // An rfc2217 address carries its own line settings, so the server-settings note stays hidden;
    // only tcp addresses show it.
    EXPECT_FALSE(NoteShown(*dialog));

    int detected = 0;
    QObject::connect(dialog.get(), &ConnectDialog::ModuleDetected, [&] { ++detected; });
    dialog->findChild<QPushButton*>("Command1")->click();
    // Runs the clock past one 1000 ms standard-pace candidate window, the length checked in
    // QuickProbeTest.
    rig.clock.Advance(1200);

    EXPECT_EQ(detected, 1);
    // Exactly one open is expected: the typed address connects directly without a candidate walk.
    ASSERT_EQ(rig.port.opens.size(), 1);
    EXPECT_EQ(rig.port.opens[0].address, Server);
    EXPECT_EQ(rig.panels.PanelText(StatusPanelLink),
              QStringLiteral(u"已连接 rfc2217://10.0.0.5:4001 9600,N,8,1"));
    // A successful connection is what stores the address in the recent list.
    EXPECT_EQ(LoadRecentNetworkPorts(), QList<PortAddress>{Server});
    // The next start lists it and starts on it.
    auto next = Make<ConnectDialog>();
    EXPECT_EQ(PortCombo(*next)->currentText(), Server.Name());
}

struct AddressCase {
    const char* name;
    QString host;
    int port;
    QString kind;
    // When listed is empty the dialog must reject the input and stay open.
    QString listed;  // the entry the port list then shows; empty: the dialog stays open
    QString problem; // what the dialog says then

    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class AddressCheckTest : public NetworkPortChoiceTest,
                         public testing::WithParamInterface<AddressCase> {};

TEST_P(AddressCheckTest, OkTakesOnlyAnAddress) {
    auto dialog = Make<ChangePortDialog>();
    NetworkPortDialog* asked = AskForAddress(*dialog);
    ASSERT_NE(asked, nullptr);
    Fill(*asked, GetParam().host, GetParam().port, GetParam().kind);
    asked->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    // Rejected input keeps the dialog visible and shows the matching problem text in ProblemNote.
    if (GetParam().listed.isEmpty()) {
        EXPECT_TRUE(asked->isVisible());
        EXPECT_EQ(asked->findChild<QLabel*>("ProblemNote")->text(), GetParam().problem);
        return;
    }
    EXPECT_FALSE(asked->isVisible());
    EXPECT_EQ(PortCombo(*dialog)->currentText(), GetParam().listed);
}

// Accepted cases: an IPv4 host, a host name with surrounding blanks that are trimmed, and an IPv6
// host that is put in brackets. Rejected cases: a blank host (HostMissing), and a host with an
// inner blank or a scheme prefix (HostInvalid).
INSTANTIATE_TEST_SUITE_P(
    Fields, AddressCheckTest,
    testing::Values(
        AddressCase{
            "Ipv4", "10.0.0.5", 4001, NetworkPortTexts::KindRfc2217, "rfc2217://10.0.0.5:4001", {}},
        AddressCase{"NameWithBlanks",
                    " serial-box.local ",
                    2000,
                    NetworkPortTexts::KindTcp,
                    "tcp://serial-box.local:2000",
                    {}},
        AddressCase{"Ipv6", "fe80::1", 4001, NetworkPortTexts::KindTcp, "tcp://[fe80::1]:4001", {}},
        AddressCase{
            "Empty", "  ", 4001, NetworkPortTexts::KindTcp, {}, NetworkPortTexts::HostMissing},
        AddressCase{"Blank",
                    "serial box",
                    4001,
                    NetworkPortTexts::KindTcp,
                    {},
                    NetworkPortTexts::HostInvalid},
        AddressCase{"Scheme",
                    "tcp://box",
                    4001,
                    NetworkPortTexts::KindTcp,
                    {},
                    NetworkPortTexts::HostInvalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkPortChoiceTest, CancelGoesBackToThePortChosenBefore) {
    auto dialog = Make<ConnectDialog>();
    PortCombo(*dialog)->setCurrentText(QStringLiteral("COM3"));
    NetworkPortDialog* asked = AskForAddress(*dialog);
    ASSERT_NE(asked, nullptr);
    // Rejecting the address dialog leaves no address, so the combo goes back to the entry chosen
    // before the network entry, here COM3.
    asked->reject();
    EXPECT_EQ(PortCombo(*dialog)->currentText(), "COM3");
}

TEST_F(NetworkPortChoiceTest, TcpAddressesSayTheLineSettingsAreTheServers) {
    RememberNetworkPort(Network("tcp://box:4002"));
    RememberNetworkPort(Server);
    auto dialog = Make<ChangePortDialog>();
    EXPECT_FALSE(NoteShown(*dialog));
    // Choosing a remembered tcp address shows the note; going back to the rfc2217 server hides it
    // again.
    PortCombo(*dialog)->setCurrentText(QStringLiteral("tcp://box:4002"));
    EXPECT_TRUE(NoteShown(*dialog));
    PortCombo(*dialog)->setCurrentText(Server.Name());
    EXPECT_FALSE(NoteShown(*dialog));

    NetworkPortDialog* asked = AskForAddress(*dialog);
    ASSERT_NE(asked, nullptr);
    Fill(*asked, QStringLiteral("box"), 4002, NetworkPortTexts::KindTcp);
    const QLabel* note = asked->findChild<QLabel*>("ServerSettingsNote");
    // The note also appears inside the address dialog as soon as the kind is tcp.
    EXPECT_TRUE(note->isVisibleTo(asked));
    // The dialog grows to the note, so none of its lines is cut off.
    QCoreApplication::processEvents();
    // The label must be at least as tall as its text needs at its width, so no wrapped line is
    // clipped.
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
}

TEST_F(NetworkPortChoiceTest, ChangingToANetworkAddressOpensItAndRemembersIt) {
    RememberNetworkPort(Server);
    auto dialog = Make<ChangePortDialog>();
    PortCombo(*dialog)->setCurrentText(Server.Name());
    // The change also carries the chosen baud, which must show up in the panel text below.
    dialog->findChild<QComboBox*>("Combo2")->setCurrentText(QStringLiteral("19200"));
    // Another address becomes the newest entry between opening the dialog and changing the port.
    RememberNetworkPort(Network("tcp://other:1")); // meanwhile, another program found one
    dialog->ChangePortClicked();
    rig.clock.Advance(1000);

    EXPECT_EQ(rig.port.opens.value(0).address, Server);
    EXPECT_EQ(rig.panels.PanelText(StatusPanelLink),
              QStringLiteral(u"已连接 rfc2217://10.0.0.5:4001 19200,N,8,1"));
    // Changing to Server remembers it again, so it is back at the front ahead of the address added
    // meanwhile.
    EXPECT_EQ(LoadRecentNetworkPorts().value(0), Server);
}

TEST_F(NetworkPortChoiceTest, AutoDetectWalksTheLocalPortsOnly) {
    RememberNetworkPort(Server);
    auto dialog = Make<ConnectDialog>();
    // With port, baud and format all on auto-detect, the search walks candidates.
    for (const char* combo : {"Combo1", "Combo2", "Combo3"})
        dialog->findChild<QComboBox*>(combo)->setCurrentText(ConnectTexts::AutoDetect);
    dialog->ConnectClicked();
    // A whole minute lets the search run out, and no open may go to the remembered network
    // address.
    rig.clock.Advance(60'000);
    for (const auto& open : rig.port.opens)
        EXPECT_EQ(open.address, PortAddress::Local(3));
}

} // namespace
} // namespace mv47
