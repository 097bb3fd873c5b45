/*
 * Builds the wizard's server window: an identity box, a choice between the own server and the
 * maker's server, and the own server's address, port and domain rows. Those rows are shown only
 * while the own server is chosen. Two binding lists carry the boxes: the identity row is always
 * filled, checked and written, and the server rows only while the own server is chosen. Problem
 * checks in a fixed order that leaves the address format last, and WriteItems expects Problem to
 * have passed.
 */
#include "main/WizardServerPage.h"

#include "core/StoreSlots.h"
#include "main/WizardTexts.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"
#include "protocol/ParamText.h"
#include "protocol/ServerType.h"
#include "protocol/ValueCheck.h"
#include "protocol/ValueCodec.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mv47 {

namespace {

namespace Captions = PageTexts::GprsChannel;

// A server-type item: the code as value text, the type's text into the store.
WriteItem ServerTypeItem(ServerType type) {
    // The value sent is the type's numeric code, and the text kept for the slot is the type's
    // text.
    return ItemForSlot(Slot::ServerType, QString::number(ServerTypeCode(type)),
                       ServerTypeText(type));
}

} // namespace

WizardServerPage::WizardServerPage(const SharedState& state, QWidget* parent)
    : WizardWindow(QStringLiteral("Form7"), WizardTexts::ServerCaption, parent), state_(state) {
    QGroupBox* frame = Frame();
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    option1_ = MakeOptionButton(QStringLiteral("Option1"), Captions::OwnServer, frame);
    option2_ = MakeOptionButton(QStringLiteral("Option2"), WizardTexts::MakerServer, frame);
    // Owned by the page, the group makes the two options exclusive.
    auto* options = new QButtonGroup(this);
    options->addButton(option1_);
    options->addButton(option2_);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text3_ = MakeCentredEdit(QStringLiteral("Text3"), frame);
    text4_ = MakeCentredEdit(QStringLiteral("Text4"), frame);
    // Typing in the domain box stops at MaxTextChars characters.
    text4_->setMaxLength(MaxTextChars);
    // The identity row keeps the slot's own range, but its messages name it in the wizard's words.
    identityRow_.push_back({.slot = Slot::IdentityAddress,
                            .form = BoxForm(text1_, Slot::IdentityAddress),
                            .caption = WizardTexts::IdentityLabel,
                            .messageName = WizardTexts::IdentityName});
    // An address the row rejects reports the dotted-address message as its refusal.
    serverRows_.push_back({.slot = Slot::MainServerIp,
                           .form = BoxForm(text2_, Slot::MainServerIp),
                           .caption = Captions::MainServerIp,
                           .refusal = WizardTexts::InvalidIpAddress});
    // The port is limited to OwnServerPortRange both in its box and in the row's check, not to the
    // slot's whole encoding.
    serverRows_.push_back({.slot = Slot::MainServerPort,
                           .form = BoxForm(text3_, Slot::MainServerPort, OwnServerPortRange),
                           .caption = Captions::MainServerPort,
                           .range = OwnServerPortRange,
                           .messageName = WizardTexts::MainPortName});
    // The domain keeps the slot's own limits and messages.
    serverRows_.push_back({.slot = Slot::MainDomain,
                           .form = BoxForm(text4_, Slot::MainDomain),
                           .caption = Captions::MainDomain});

    QLabel* label1 =
        MakeCaption(QStringLiteral("Label1"), WizardTexts::IdentityLabel, text1_, frame);
    QLabel* label2 =
        MakeCaption(QStringLiteral("Label2"), WizardTexts::ServerKindLabel, option1_, frame);
    auto* networkLine = new QLabel(WizardTexts::NetworkLine, frame);
    networkLine->setObjectName(QStringLiteral("Label3"));
    QLabel* label4 = MakeCaption(QStringLiteral("Label4"), Captions::MainServerIp, text2_, frame);
    QLabel* label5 = MakeCaption(QStringLiteral("Label5"), Captions::MainServerPort, text3_, frame);
    QLabel* label6 = MakeCaption(QStringLiteral("Label6"), Captions::MainDomain, text4_, frame);
    // Every widget of the address part, its captions included, so that they hide and show
    // together.
    addressRows_ = {networkLine, label4, text2_, label5, text3_, label6, text4_};

    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(option1_);
    optionRow->addWidget(option2_);
    optionRow->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0, 1, 4);
    grid->addLayout(WithRangeHint(text1_), 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addLayout(optionRow, 2, 1, 1, 3);
    grid->addWidget(networkLine, 3, 0, 1, 4);
    grid->addWidget(label4, 4, 0);
    grid->addWidget(text2_, 4, 1);
    grid->addWidget(label5, 4, 2);
    grid->addLayout(WithRangeHint(text3_), 4, 3);
    grid->addWidget(label6, 5, 0);
    // Columns 1 to 4 include the stretching column, so the domain box grows with the window.
    grid->addWidget(text4_, 5, 1, 1, 4); // the domain takes the whole row
    grid->setColumnStretch(4, 1);        // the room the other boxes leave
    ShowRanges(identityRow_);
    ShowRanges(serverRows_);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addStretch();

    QPushButton* back = AddButton(QStringLiteral("Command2"), WizardTexts::Back);
    QPushButton* finish = AddButton(QStringLiteral("Command1"), WizardTexts::Finish);
    connect(back, &QPushButton::clicked, this, &WizardServerPage::BackRequested);
    connect(finish, &QPushButton::clicked, this, &WizardServerPage::FinishRequested);
    // Only option1_ is watched: checking option2_ either unchecks option1_, which toggles it, or
    // leaves it unchecked, so the rows stay right either way.
    connect(option1_, &QRadioButton::toggled, this, &WizardServerPage::ShowAddressRows);
    ShowAddressRows();
}

void WizardServerPage::ShowAddressRows() {
    // The address rows are visible exactly while option1_ is checked.
    SetShown(addressRows_, option1_->isChecked());
}

void WizardServerPage::ShowData() {
    const TextTable store = ParamTexts(state_.Params);
    FillFromStore(identityRow_, store);
    // Only public server 2 selects option2_; any other stored type, and no stored type, falls
    // through to the own server.
    const std::optional<quint32> serverType = state_.Params.Number(Slot::ServerType);
    if (serverType && ServerTypeOfValue(*serverType) == ServerType::PublicServer2) {
        option2_->setChecked(true);
        // With the maker's server the address rows are not filled and keep what they held.
        return;
    }
    // Public server 1 has no choice here: it shows as the own server with its stored address.
    option1_->setChecked(true);
    // The address rows are filled only when the own server is shown as chosen.
    FillFromStore(serverRows_, store);
}

std::optional<QString> WizardServerPage::Problem() const {
    const TextTable store = ParamTexts(state_.Params);
    // The identity is checked first, whatever server is chosen.
    if (std::optional<QString> problem = ProblemOf(identityRow_.front(), store))
        return problem;
    // Unless the own server is chosen, nothing more is checked, because no address rows are
    // written.
    if (!option1_->isChecked())
        return std::nullopt;
    const Binding& address = serverRows_[0];
    const Binding& port = serverRows_[1];
    const Binding& domain = serverRows_[2];
    // The address and the domain name the server between them: the address must be given, and
    // the domain too when the address is none.
    if (text2_->text().isEmpty())
        return WizardTexts::MainIpEmpty;
    // The port is checked before the domain, so a bad port is reported before a missing domain.
    if (std::optional<QString> problem = ProblemOf(port, store))
        return problem;
    // For example, an address equal to NoServerAddress with an empty domain gives MainDomainEmpty;
    // with any other address, an empty domain passes here.
    if (text4_->text().isEmpty() && text2_->text() == NoServerAddress)
        return WizardTexts::MainDomainEmpty;
    // The domain's own row check runs after the empty-domain rule.
    if (std::optional<QString> problem = ProblemOf(domain, store))
        return problem;
    // Checked with the others, before anything is taken or sent: a bad address must not leave
    // the module half set up.
    return ProblemOf(address, store);
}

QList<WriteItem> WizardServerPage::WriteItems() const {
    const TextTable store = ParamTexts(state_.Params);
    QStringList problems;
    // The identity item comes first, then the server type item ahead of the address rows; this is
    // the write order.
    QList<WriteItem> items = WriteItemsOf(identityRow_, store, nullptr, problems);
    if (option1_->isChecked()) {
        items << ServerTypeItem(ServerType::OwnServer)
              << WriteItemsOf(serverRows_, store, nullptr, problems);
    } else if (option2_->isChecked()) {
        items << ServerTypeItem(ServerType::PublicServer2); // the module keeps the rest
    }
    return items;
}

} // namespace mv47
