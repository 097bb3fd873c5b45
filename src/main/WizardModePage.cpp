#include "main/WizardModePage.h"

#include "main/WizardTexts.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

WizardModePage::WizardModePage(const SharedState& state, QWidget* parent)
    : WizardWindow(QStringLiteral("Form6"), WizardTexts::ModeCaption, parent), state_(state) {
    QGroupBox* frame = Frame();
    auto* intro = new QLabel(WizardTexts::ModeIntro, frame);
    intro->setObjectName(QStringLiteral("Label8"));
    intro->setWordWrap(true);

    const ModeForm form = BuildModeForm(WizardModeNames(), WizardTexts::ModeLabel, frame);
    controls_ = form.controls;
    fieldGroups_ = form.groups;
    rows_ = ModeBindings(controls_);
    // A new wizard has nothing chosen.
    controls_.mode->setCurrentIndex(-1);
    controls_.addressType->setCurrentIndex(-1);
    controls_.defaultPhone->setMaxLength(PhoneDigits);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(intro);
    layout->addLayout(form.grid);
    layout->addStretch();

    QPushButton* back = AddButton(QStringLiteral("Command2"), WizardTexts::Back);
    QPushButton* next = AddButton(QStringLiteral("Command1"), WizardTexts::Next);
    connect(back, &QPushButton::clicked, this, &WizardModePage::BackRequested);
    connect(next, &QPushButton::clicked, this, &WizardModePage::NextRequested);
    connect(controls_.mode, &QComboBox::currentIndexChanged, this,
            &WizardModePage::ShowFieldsForMode);
    ShowFieldsForMode();
}

void WizardModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(SelectedModeCode(controls_.mode), fieldGroups_);
}

void WizardModePage::ShowData() {
    FillFromStore(rows_, ParamTexts(state_.Params));
}

ModeEntries WizardModePage::Entries() const {
    const ModeControls& c = controls_;
    return {c.mode->currentText(),   c.addressType->currentText(), c.addressLength->text(),
            c.startPosition->text(), c.groupMaximum->text(),       c.targetAddress->text(),
            c.defaultPhone->text()};
}

} // namespace mv47
