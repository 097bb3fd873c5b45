#include "main/WizardModePage.h"

#include "main/WizardTexts.h"
#include "pages/PageWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

namespace {
constexpr int PhoneDigits = 11;
} // namespace

WizardModePage::WizardModePage(const SharedState& state, QWidget* parent)
    : WizardWindow(QStringLiteral("Form6"), WizardTexts::ModeCaption, parent), state_(state) {
    QGroupBox* frame = Frame();
    auto* intro = new QLabel(WizardTexts::ModeIntro, frame);
    intro->setObjectName(QStringLiteral("Label8"));
    intro->setWordWrap(true);

    combo1_ = MakeDropDownList(QStringLiteral("Combo1"), WizardModeNames(), frame);
    combo2_ = MakeDropDownList(QStringLiteral("Combo2"), AddressTypeListEntries(), frame);
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(-1);
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text3_ = MakeCentredEdit(QStringLiteral("Text3"), frame);
    text4_ = MakeCentredEdit(QStringLiteral("Text4"), frame);
    text5_ = MakeCentredEdit(QStringLiteral("Text5"), frame);
    text5_->setMaxLength(PhoneDigits);

    QLabel* label1 = MakeCaption(QStringLiteral("Label1"), WizardTexts::ModeLabel, combo1_, frame);
    QLabel* label2 =
        MakeCaption(QStringLiteral("Label2"), WizardTexts::TargetAddress, text4_, frame);
    QLabel* label3 =
        MakeCaption(QStringLiteral("Label3"), WizardTexts::AddressType, combo2_, frame);
    QLabel* label4 =
        MakeCaption(QStringLiteral("Label4"), WizardTexts::AddressLength, text1_, frame);
    QLabel* label5 =
        MakeCaption(QStringLiteral("Label5"), WizardTexts::StartPosition, text2_, frame);
    QLabel* label6 =
        MakeCaption(QStringLiteral("Label6"), WizardTexts::GroupMaximum, text3_, frame);
    QLabel* label7 =
        MakeCaption(QStringLiteral("Label7"), WizardTexts::DefaultPhone, text5_, frame);
    fieldGroups_ = {{label2, text4_},
                    {label3, combo2_, label4, text1_, label5, text2_, label6, text3_},
                    {label7, text5_}};

    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(combo1_, 0, 1);
    // The three groups take the same rows under the mode list.
    grid->addWidget(label2, 1, 0);
    grid->addWidget(text4_, 1, 1);
    grid->addWidget(label7, 1, 0);
    grid->addWidget(text5_, 1, 1);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(combo2_, 1, 1);
    grid->addWidget(label4, 2, 0);
    grid->addWidget(text1_, 2, 1);
    grid->addWidget(label5, 3, 0);
    grid->addWidget(text2_, 3, 1);
    grid->addWidget(label6, 4, 0);
    grid->addWidget(text3_, 4, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addStretch();

    QPushButton* back = AddButton(QStringLiteral("Command2"), WizardTexts::Back);
    QPushButton* next = AddButton(QStringLiteral("Command1"), WizardTexts::Next);
    connect(back, &QPushButton::clicked, this, &WizardModePage::BackRequested);
    connect(next, &QPushButton::clicked, this, &WizardModePage::NextRequested);
    connect(combo1_, &QComboBox::currentIndexChanged, this, &WizardModePage::ShowFieldsForMode);
    ShowFieldsForMode();
}

void WizardModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(combo1_->currentText(), fieldGroups_);
}

void WizardModePage::ShowData() {
    FillModeControls({combo1_, combo2_, text1_, text2_, text3_, text4_, text5_}, state_.ParamStore);
}

ModeEntries WizardModePage::Entries() const {
    return {combo1_->currentText(), combo2_->currentText(), text1_->text(), text2_->text(),
            text3_->text(),         text4_->text(),         text5_->text()};
}

} // namespace mv47
