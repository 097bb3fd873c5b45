/*
 * Builds the wizard's mode window from the shared address-mode form and rebinds its rows to the
 * wizard's rules. The rows drive everything here: ShowData fills the controls from the store,
 * while Problem and WriteItems run the same WriteItemsOf pass. Problem keeps the first problem of
 * that pass and WriteItems keeps the items. The mode list's selection decides which field group is
 * visible.
 */
#include "main/WizardModePage.h"

#include "core/StoreSlots.h"
#include "main/WizardModeNames.h"
#include "main/WizardTexts.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

namespace {

// A count the module takes from 1 up to the top of its encoding.
ValueRange FromOne(int slot) {
    // The lower end is 1 and the upper end is the top of the slot's encoding; an encoding topping
    // at 255, for example, gives 1 to 255.
    return {1, EncodingRange(*FindParamBySlot(slot))->maximum};
}

// The address-mode page's rows as the wizard checks and writes them: its own words for each
// refusal, counts from 1, a mobile number, and the address type written as its text.
Bindings WizardModeBindings(const ModeControls& controls) {
    // Starts from the settings page's rows and changes only the slots the wizard words or limits
    // differently; other slots keep the page's rules.
    Bindings rows = ModeBindings(controls);
    for (Binding& row : rows) {
        switch (row.slot) {
        case Slot::ApplicationMode:
            row.refusal = WizardTexts::NoModeChosen;
            break;
        case Slot::TargetAddress:
            row.messageName = WizardTexts::TargetAddressName;
            break;
        case Slot::AddressType:
            // The address type is read through its list control, with the wizard's own refusal
            // when none is chosen.
            row.form = ListForm(controls.addressType);
            row.refusal = WizardTexts::NoAddressType;
            break;
        case Slot::AddressLength:
        case Slot::StartPosition:
        case Slot::GroupMaximum:
            row.range = FromOne(row.slot);
            break;
        case Slot::DefaultPhone:
            // The phone is read as a mobile number, so the wizard's phone message replaces the
            // page's refusal.
            row.form = MobileNumberForm(controls.defaultPhone, row.slot);
            row.refusal = WizardTexts::InvalidPhone;
            break;
        default:
            break;
        }
    }
    return rows;
}

} // namespace

WizardModePage::WizardModePage(const SharedState& state, QWidget* parent)
    : WizardWindow(QStringLiteral("Form6"), WizardTexts::ModeCaption, parent), state_(state) {
    QGroupBox* frame = Frame();
    auto* intro = new QLabel(WizardTexts::ModeIntro, frame);
    intro->setObjectName(QStringLiteral("Label8"));
    intro->setWordWrap(true);

    // The form is built from the wizard's list order of mode names, not the settings page's order.
    const ModeForm form = BuildModeForm(WizardModeNames(), WizardTexts::ModeLabel, frame);
    controls_ = form.controls;
    fieldGroups_ = form.groups;
    rows_ = WizardModeBindings(controls_);
    ShowRanges(rows_);
    // A new wizard has nothing chosen.
    controls_.mode->setCurrentIndex(-1);
    controls_.addressType->setCurrentIndex(-1);
    // Typing stops at the phone length that the check demands.
    controls_.defaultPhone->setMaxLength(PhoneDigits);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(intro);
    layout->addLayout(form.grid);
    layout->addStretch();

    QPushButton* back = AddButton(QStringLiteral("Command2"), WizardTexts::Back);
    QPushButton* next = AddButton(QStringLiteral("Command1"), WizardTexts::Next);
    connect(back, &QPushButton::clicked, this, &WizardModePage::BackRequested);
    connect(next, &QPushButton::clicked, this, &WizardModePage::NextRequested);
    // Each change of mode swaps the visible field group; the call after it sets the group for the
    // empty start.
    connect(controls_.mode, &QComboBox::currentIndexChanged, this,
            &WizardModePage::ShowFieldsForMode);
    ShowFieldsForMode();
}

void WizardModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(SelectedModeCode(controls_.mode), fieldGroups_);
}

void WizardModePage::ShowData() {
    // The store is turned into a text table on every call, so the rows show its current values.
    FillFromStore(rows_, ParamTexts(state_.Params));
}

std::optional<QString> WizardModePage::Problem() const {
    QStringList problems;
    // With a null third argument and a local list, only the problems are kept, and the first one
    // in row order becomes the message.
    WriteItemsOf(rows_, ParamTexts(state_.Params), nullptr, problems);
    return problems.isEmpty() ? std::nullopt : std::optional<QString>(problems.first());
}

QList<WriteItem> WizardModePage::WriteItems() const {
    QStringList problems;
    // This is the same pass as Problem, so after Problem passes, the problem list stays empty and
    // is dropped.
    return WriteItemsOf(rows_, ParamTexts(state_.Params), nullptr, problems);
}

} // namespace mv47
