/*
 * Builds the shared port, baud and format combos for the connect dialogs and turns the current
 * choices into a candidate list. The constructor loads the lists through InitLinkLists and then
 * fills the port combo in this order: local ports, remembered network addresses, the entry that
 * asks for a new network address, and the auto-detect entry when offered. A timer re-reads the
 * local ports while the dialog is visible and refills the combo only when they change, keeping the
 * chosen text selected. OnPortChosen runs on every index change; it remembers the last real choice
 * and shows the server-settings note for TCP addresses.
 */
#include "linkui/LinkDialog.h"

#include "link/ConnectTexts.h"
#include "link/RecentNetworkPorts.h"
#include "linkui/NetworkPortDialog.h"
#include "linkui/NetworkPortTexts.h"
#include "platform/PortDescription.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace mv47 {

namespace {

constexpr int DefaultPortIndex = 0;
constexpr int DefaultBaudIndex = 3;   // 9600
constexpr int DefaultFormatIndex = 0; // N,8,1

// Adds a caption and a combo as one row of the grid, with the label in column 0 and the combo in
// column 1, and makes the combo the label's buddy so the label's mnemonic focuses it.
QComboBox* AddCombo(QGridLayout* grid, int row, const QString& comboName, const QString& labelName,
                    const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(labelName);
    auto* combo = new QComboBox;
    combo->setObjectName(comboName);
    label->setBuddy(combo);
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    return combo;
}

void FillCombo(QComboBox* combo, const QStringList& texts, int selected) {
    combo->clear();
    combo->addItems(texts);
    // An index past the end of the list leaves the combo with no selection (-1). ChosenCandidates
    // later refuses that as nothing chosen.
    combo->setCurrentIndex(selected < texts.size() ? selected : -1);
}

// The device behind a port, and what the system knows of it (maker, product, VID:PID).
QString PortToolTip(const QString& devicePath) {
    const QString description = DescribePort(devicePath);
    return description.isEmpty() ? devicePath : devicePath + QLatin1Char('\n') + description;
}

bool ShowsAutoDetect(const QComboBox* combo) {
    return combo->currentText() == ConnectTexts::AutoDetect;
}

// The one entry a combo shows, or the first `tries` entries of its list for "自动识别".
QStringList ChosenEntries(const QComboBox* combo, const QStringList& list, int tries) {
    if (ShowsAutoDetect(combo))
        return list.mid(0, tries);
    return {combo->currentText()};
}

} // namespace

LinkDialog::LinkDialog(ToolServices& services, StatusPanels& panels, const PortLister& listPorts,
                       AutoDetectEntries autoDetect, QWidget* parent)
    : QDialog(parent), services_(services), panels_(panels), listPorts_(listPorts),
      autoDetectOffered_(autoDetect == AutoDetectEntries::Offered),
      portRefresh_(services.timers.CreateTimer(PortRefreshInterval, [this] {
          // The timer is disarmed before the slow port read and armed again only while the dialog
          // is visible, so a hidden dialog stops polling.
          portRefresh_->Disarm();
          RefreshPorts();
          if (isVisible())
              portRefresh_->Arm();
      })) {
    setWindowTitle(ConnectTexts::DialogCaption);
    auto* grid = new QGridLayout;
    portCombo_ = AddCombo(grid, 0, QStringLiteral("Combo1"), QStringLiteral("Label1"),
                          ConnectTexts::PortLabel);
    baudCombo_ = AddCombo(grid, 1, QStringLiteral("Combo2"), QStringLiteral("Label2"),
                          ConnectTexts::BaudLabel);
    formatCombo_ = AddCombo(grid, 2, QStringLiteral("Combo3"), QStringLiteral("Label3"),
                            ConnectTexts::FormatLabel);
    serverSettingsNote_ = new QLabel(NetworkPortTexts::ServerSettingsNote);
    serverSettingsNote_->setObjectName(QStringLiteral("ServerSettingsNote"));
    serverSettingsNote_->setWordWrap(true);
    serverSettingsNote_->hide();
    buttonRow_ = new QHBoxLayout;
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(grid);
    layout_->addWidget(serverSettingsNote_);
    layout_->addLayout(buttonRow_);
    networkPorts_ = LoadRecentNetworkPorts();
    LoadLists(autoDetect);
    // activated fires only on a user pick, so choosing the network entry opens the address dialog.
    // currentIndexChanged also follows choices made by the code.
    connect(portCombo_, &QComboBox::activated, this, &LinkDialog::OnPortActivated);
    connect(portCombo_, &QComboBox::currentIndexChanged, this, &LinkDialog::OnPortChosen);
    // Covers the case where LoadLists returned early and the combos stayed empty.
    OnPortChosen();
}

LinkDialog::~LinkDialog() = default;

QPushButton* LinkDialog::AddButton(const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    buttonRow_->addWidget(button);
    return button;
}

void LinkDialog::AddBelowLists(QWidget* widget) {
    layout_->insertWidget(layout_->indexOf(buttonRow_), widget);
}

void LinkDialog::LoadLists(AutoDetectEntries autoDetect) {
    if (!InitLinkLists(lists_, services_.state, services_.session, services_.prompts, listPorts_))
        return; // the combos stay empty; starting a search then reports the error
    const bool offered = autoDetect == AutoDetectEntries::Offered;
    // When auto-detect is not offered, the last entry of each list is dropped. That last slot
    // holds the auto-detect choice.
    const auto withoutLast = [offered](const QStringList& list) {
        return offered ? list : list.mid(0, list.size() - 1);
    };
    // Starts with no remembered selection, so the port combo falls back to index 0.
    FillPortCombo({});
    FillCombo(baudCombo_, withoutLast(lists_.BaudList), DefaultBaudIndex);
    FillCombo(formatCombo_, withoutLast(lists_.FormatList), DefaultFormatIndex);
}

void LinkDialog::FillPortCombo(const QString& selected) {
    // The last PortList entry is not a local port. It is left out here, and the auto-detect entry
    // is appended after the network entries instead. Example: PortList [COM1, COM3, auto] gives
    // localCount 2.
    const qsizetype localCount = lists_.PortList.size() - 1;
    QStringList entries = lists_.PortList.mid(0, localCount);
    for (const PortAddress& address : std::as_const(networkPorts_))
        entries << address.Name();
    entries << NetworkPortTexts::ListEntry;
    if (autoDetectOffered_)
        entries << ConnectTexts::AutoDetect;
    // Keeps the previous choice when it is still listed. Otherwise the first port is chosen.
    const int keep = entries.indexOf(selected);
    FillCombo(portCombo_, entries, keep >= 0 ? keep : DefaultPortIndex);
    // Local ports come first in the combo, so combo index i matches PortList and PortPaths index
    // i. Ports with an empty path get no tooltip.
    for (int i = 0; i < localCount; ++i) {
        if (!lists_.PortPaths.value(i).isEmpty())
            portCombo_->setItemData(i, PortToolTip(lists_.PortPaths.value(i)), Qt::ToolTipRole);
    }
    OnPortChosen();
}

void LinkDialog::OnPortChosen() {
    const QString text = portCombo_->currentText();
    // The network entry is never remembered, so portBefore_ holds the last real choice to restore
    // after a cancelled address dialog.
    if (text != NetworkPortTexts::ListEntry)
        portBefore_ = text;
    const auto network = PortAddress::ParseNetwork(text);
    // The note shows only for a TCP network address. Local ports and RFC 2217 addresses hide it.
    serverSettingsNote_->setVisible(network && network->GetKind() == PortAddress::Kind::Tcp);
}

void LinkDialog::OnPortActivated(int index) {
    if (portCombo_->itemText(index) == NetworkPortTexts::ListEntry)
        AskForNetworkPort();
}

void LinkDialog::AskForNetworkPort() {
    auto* dialog = new NetworkPortDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Pre-fills the address dialog from the previous choice when that was a network address.
    if (const auto before = PortAddress::ParseNetwork(portBefore_))
        dialog->SetAddress(*before);
    // On OK with a valid address, that address goes to the top of the list. Otherwise the previous
    // choice is restored; if it is no longer listed, findText returns -1 and std::max picks index
    // 0.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        const auto address = dialog->Address();
        if (result == QDialog::Accepted && address)
            AddNetworkPort(*address);
        else
            portCombo_->setCurrentIndex(std::max(0, portCombo_->findText(portBefore_)));
    });
    // open() is window-modal and returns at once, so the result arrives through the finished
    // handler.
    dialog->open();
}

void LinkDialog::AddNetworkPort(const PortAddress& address) {
    // Removing the address first keeps each address listed once. Example: [A, B] plus B gives [B,
    // A].
    networkPorts_.removeAll(address);
    networkPorts_.prepend(address);
    FillPortCombo(address.Name());
}

void LinkDialog::RefreshPorts() {
    // An empty PortList means the lists were never loaded, so there is nothing to refresh against.
    if (!MayRefreshPorts() || !listPorts_ || lists_.PortList.isEmpty())
        return;
    LinkLists fresh;
    try {
        SetPortList(fresh, listPorts_());
    } catch (const std::exception&) {
        return; // the list shown stays; the next refresh tries again
    }
    // An unchanged port set leaves the combo alone, so an open popup or the user's current choice
    // is not disturbed every second.
    if (fresh.PortList == lists_.PortList && fresh.PortPaths == lists_.PortPaths)
        return;
    // Read before the refill, so the same text is selected again if it is still listed.
    const QString selected = portCombo_->currentText();
    lists_.PortList = fresh.PortList;
    lists_.PortPaths = fresh.PortPaths;
    FillPortCombo(selected);
}

void LinkDialog::Preselect(const QString& port, const QString& baud, const QString& format) {
    // A network port not yet remembered is appended at the end rather than the front, and the
    // combo is refilled keeping its current text, so findText below can find the port.
    if (const auto network = PortAddress::ParseNetwork(port);
        network && !networkPorts_.contains(*network)) {
        networkPorts_.append(*network);
        FillPortCombo(portCombo_->currentText());
    }
    // Each combo changes only when its text is listed. A missing entry leaves that combo's choice
    // as it was.
    for (const auto& [combo, text] : {std::pair{portCombo_, port}, std::pair{baudCombo_, baud},
                                      std::pair{formatCombo_, format}}) {
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

void LinkDialog::SetChoicesEnabled(bool enabled) {
    for (QComboBox* combo : {portCombo_, baudCombo_, formatCombo_})
        combo->setEnabled(enabled);
}

void LinkDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RefreshPorts();
    portRefresh_->Arm();
}

void LinkDialog::hideEvent(QHideEvent* event) {
    portRefresh_->Disarm();
    QDialog::hideEvent(event);
}

bool LinkDialog::ChosenCandidates(QList<LinkCandidate>& candidates) {
    // Returns false with any combo unselected, or with the network entry itself chosen, which
    // names no port.
    if (portCombo_->currentIndex() < 0 || baudCombo_->currentIndex() < 0 ||
        formatCombo_->currentIndex() < 0 ||
        portCombo_->currentText() == NetworkPortTexts::ListEntry)
        return false;
    // Tries must be set before ChosenEntries reads them from lists_.
    ComputeTries();
    candidates =
        BuildCandidateList(ChosenEntries(portCombo_, lists_.PortList, lists_.PortTries),
                           ChosenEntries(baudCombo_, lists_.BaudList, lists_.BaudTries),
                           ChosenEntries(formatCombo_, lists_.FormatList, lists_.FormatTries));
    return true;
}

void LinkDialog::ComputeTries() {
    // With auto-detect showing, every entry but the last is tried. Example: a baud list of five
    // entries gives 4 tries; a fixed choice gives 1.
    lists_.PortTries = ShowsAutoDetect(portCombo_) ? qint16(lists_.PortList.size() - 1) : 1;
    lists_.BaudTries = ShowsAutoDetect(baudCombo_) ? qint16(lists_.BaudList.size() - 1) : 1;
    lists_.FormatTries = ShowsAutoDetect(formatCombo_) ? qint16(lists_.FormatList.size() - 1) : 1;
}

void LinkDialog::RunOrReport(const QString& errorText, const std::function<bool()>& step) {
    bool done = false;
    try {
        // A thrown exception counts as a failed step, so either way the user sees errorText.
        done = step();
    } catch (const std::exception&) {
        done = false;
    }
    if (!done)
        services_.prompts.Warning(errorText);
}

} // namespace mv47
