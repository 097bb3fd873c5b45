#include "main/WizardServerPage.h"

#include "core/StoreSlots.h"
#include "main/WizardTexts.h"
#include "pages/PageWidgets.h"
#include "pages/ValueForms.h"
#include "protocol/ParamText.h"
#include "protocol/ServerType.h"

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

WizardServerPage::WizardServerPage(const SharedState& state, QWidget* parent)
    : WizardWindow(QStringLiteral("Form7"), WizardTexts::ServerCaption, parent), state_(state) {
    QGroupBox* frame = Frame();
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    option1_ = MakeOptionButton(QStringLiteral("Option1"), WizardTexts::OwnServer, frame);
    option2_ = MakeOptionButton(QStringLiteral("Option2"), WizardTexts::MakerServer, frame);
    auto* options = new QButtonGroup(this);
    options->addButton(option1_);
    options->addButton(option2_);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text3_ = MakeCentredEdit(QStringLiteral("Text3"), frame);
    text4_ = MakeCentredEdit(QStringLiteral("Text4"), frame);
    text4_->setMaxLength(MaxDomainLength);
    identityRow_.push_back({Slot::IdentityAddress, BoxForm(text1_, Slot::IdentityAddress),
                            WizardTexts::IdentityLabel});
    serverRows_.push_back(
        {Slot::MainServerIp, BoxForm(text2_, Slot::MainServerIp), WizardTexts::MainIpLabel});
    serverRows_.push_back(
        {Slot::MainServerPort, BoxForm(text3_, Slot::MainServerPort), WizardTexts::MainPortLabel});
    serverRows_.push_back(
        {Slot::MainDomain, BoxForm(text4_, Slot::MainDomain), WizardTexts::MainDomainLabel});

    QLabel* label1 =
        MakeCaption(QStringLiteral("Label1"), WizardTexts::IdentityLabel, text1_, frame);
    QLabel* label2 =
        MakeCaption(QStringLiteral("Label2"), WizardTexts::ServerKindLabel, option1_, frame);
    auto* networkLine = new QLabel(WizardTexts::NetworkLine, frame);
    networkLine->setObjectName(QStringLiteral("Label3"));
    QLabel* label4 = MakeCaption(QStringLiteral("Label4"), WizardTexts::MainIpLabel, text2_, frame);
    QLabel* label5 =
        MakeCaption(QStringLiteral("Label5"), WizardTexts::MainPortLabel, text3_, frame);
    QLabel* label6 =
        MakeCaption(QStringLiteral("Label6"), WizardTexts::MainDomainLabel, text4_, frame);
    addressRows_ = {label4, text2_, label5, text3_, label6, text4_};

    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(option1_);
    optionRow->addWidget(option2_);
    optionRow->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0, 1, 4);
    grid->addWidget(text1_, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addLayout(optionRow, 2, 1, 1, 3);
    grid->addWidget(networkLine, 3, 0, 1, 4);
    grid->addWidget(label4, 4, 0);
    grid->addWidget(text2_, 4, 1);
    grid->addWidget(label5, 4, 2);
    grid->addWidget(text3_, 4, 3);
    grid->addWidget(label6, 5, 0);
    grid->addWidget(text4_, 5, 1, 1, 4); // the domain takes the whole row
    grid->setColumnStretch(4, 1);        // the room the other boxes leave
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addStretch();

    QPushButton* back = AddButton(QStringLiteral("Command2"), WizardTexts::Back);
    QPushButton* finish = AddButton(QStringLiteral("Command1"), WizardTexts::Finish);
    connect(back, &QPushButton::clicked, this, &WizardServerPage::BackRequested);
    connect(finish, &QPushButton::clicked, this, &WizardServerPage::FinishRequested);
    connect(option1_, &QRadioButton::toggled, this, &WizardServerPage::ShowAddressRows);
    ShowAddressRows();
}

void WizardServerPage::ShowAddressRows() {
    SetShown(addressRows_, option1_->isChecked());
}

void WizardServerPage::ShowData() {
    const TextTable store = ParamTexts(state_.Params);
    FillFromStore(identityRow_, store);
    const std::optional<quint32> serverType = state_.Params.Number(Slot::ServerType);
    if (serverType && ServerTypeOfValue(*serverType) == ServerType::PublicServer2) {
        option2_->setChecked(true);
        return;
    }
    // Public server 1 has no choice here: it shows as the own server with its stored address.
    option1_->setChecked(true);
    FillFromStore(serverRows_, store);
}

ServerEntries WizardServerPage::Entries() const {
    std::optional<ServerType> server;
    if (option1_->isChecked())
        server = ServerType::OwnServer;
    else if (option2_->isChecked())
        server = ServerType::PublicServer2;
    return {text1_->text(), server, text2_->text(), text3_->text(), text4_->text()};
}

} // namespace mv47
