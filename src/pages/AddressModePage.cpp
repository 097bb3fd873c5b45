/*
 * Builds the address-mode settings page as one frame holding the shared mode form, with every row
 * bound to its store slot. Only the field group that the selected mode needs is shown, and picking
 * a mode reshows the groups and marks the list changed.
 */
#include "pages/AddressModePage.h"

#include "pages/ChangeMark.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace mv47 {

namespace {
namespace Texts = PageTexts::AddressMode;
} // namespace

QStringList AddressModePage::ModeEntries() {
    return ModeListEntries({9, 0, 1, 8, 2, 3, 4, 5, 6, 7});
}

AddressModePage::AddressModePage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::AddressMode(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));

    const ModeForm form = BuildModeForm(ModeEntries(), Texts::ModeCaption, frame);
    controls_ = form.controls;
    fieldGroups_ = form.groups;
    // Row 5 lies below the form's last row, 4, and takes the spare height, so the rows stay at the
    // top.
    form.grid->setRowStretch(5, 1);
    frame->setLayout(form.grid);
    AddContent(frame);

    for (Binding& row : ModeBindings(controls_))
        Bind(std::move(row));
    connect(controls_.mode, &QComboBox::currentIndexChanged, this,
            &AddressModePage::OnModeSelected);

    // Load: the first mode (which shows the target address) and the first address type.
    controls_.mode->setCurrentIndex(0);
    controls_.addressType->setCurrentIndex(0);
    // Called directly because the list already selects its first entry, so setCurrentIndex(0)
    // emits no signal to OnModeSelected, and the load marks nothing.
    ShowFieldsForMode();
    SetBrack();
}

void AddressModePage::OnModeSelected() {
    ShowFieldsForMode();
    MarkChanged(controls_.mode);
}

void AddressModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(SelectedModeCode(controls_.mode), fieldGroups_);
}

} // namespace mv47
