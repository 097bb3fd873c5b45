#include "pages/AddressModePage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace mv47 {

namespace {

namespace Texts = PageTexts::AddressMode;

// The code of a name as decimal text ("0".."9"); an unknown name has none.
QString CodeText(const CodeTable& table, const QString& name) {
    const std::optional<quint8> code = table.CodeOf(name);
    return code ? QString::number(*code) : QString();
}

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
    form.grid->setRowStretch(5, 1);
    frame->setLayout(form.grid);
    AddContent(frame);

    for (QLineEdit* edit :
         {controls_.addressLength, controls_.startPosition, controls_.groupMaximum,
          controls_.targetAddress, controls_.defaultPhone})
        TrackChanges(edit);
    TrackChanges(controls_.addressType);
    connect(controls_.mode, &QComboBox::currentIndexChanged, this,
            &AddressModePage::OnModeSelected);

    // Load: the first mode (which shows the target address) and the first address type.
    controls_.mode->setCurrentIndex(0);
    controls_.addressType->setCurrentIndex(0);
    ShowFieldsForMode();
    SetBrack();
}

void AddressModePage::OnModeSelected() {
    ShowFieldsForMode();
    MarkChanged(controls_.mode);
}

void AddressModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(controls_.mode->currentText(), fieldGroups_);
}

void AddressModePage::FillFromStore() {
    FillModeControls(controls_, State().ParamStore);
}

QStringList AddressModePage::QueryIdentifiers() const {
    return {QStringLiteral("000F02"), QStringLiteral("000F03"), QStringLiteral("000F04"),
            QStringLiteral("000F05"), QStringLiteral("000F06"), QStringLiteral("000F07"),
            QStringLiteral("000F08")};
}

QList<WriteItem> AddressModePage::WriteItems() {
    const ModeControls& c = controls_;
    const QString mode = c.mode->currentText();
    QList<WriteItem> items{{QStringLiteral("000F02"), CodeText(ApplicationModeCodes(), mode),
                            Slot::ApplicationMode, mode}};
    switch (FieldsOfMode(mode)) {
    case ModeFields::TargetAddress:
        items.append({QStringLiteral("000F03"), c.targetAddress->text(), Slot::TargetAddress,
                      c.targetAddress->text()});
        break;
    case ModeFields::SmartAddress: {
        const QString type = c.addressType->currentText();
        items.append({QStringLiteral("000F07"), CodeText(AddressTypeCodes(), type),
                      Slot::AddressType, type});
        items.append({QStringLiteral("000F05"), c.addressLength->text(), Slot::AddressLength,
                      c.addressLength->text()});
        items.append({QStringLiteral("000F04"), c.startPosition->text(), Slot::StartPosition,
                      c.startPosition->text()});
        items.append({QStringLiteral("000F06"), c.groupMaximum->text(), Slot::GroupMaximum,
                      c.groupMaximum->text()});
        break;
    }
    case ModeFields::DefaultPhone:
        items.append({QStringLiteral("000F08"), c.defaultPhone->text(), Slot::DefaultPhone,
                      c.defaultPhone->text()});
        break;
    case ModeFields::None:
        break;
    }
    return items;
}

QList<QWidget*> AddressModePage::EditableControls() const {
    return controls_.All();
}

} // namespace mv47
