#include "pages/AddressModePage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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

    combo1_ = MakeDropDownList(QStringLiteral("Combo1"), ModeEntries(), frame);
    combo2_ = MakeDropDownList(QStringLiteral("Combo2"), AddressTypeListEntries(), frame);
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text3_ = MakeCentredEdit(QStringLiteral("Text3"), frame);
    text4_ = MakeCentredEdit(QStringLiteral("Text4"), frame);
    text5_ = MakeCentredEdit(QStringLiteral("Text5"), frame);
    QLabel* label1 = MakeCaption(QStringLiteral("Label1"), Texts::ModeCaption, combo1_, frame);
    QLabel* label2 = MakeCaption(QStringLiteral("Label2"), Texts::TargetAddress, text4_, frame);
    QLabel* label3 = MakeCaption(QStringLiteral("Label3"), Texts::AddressType, combo2_, frame);
    QLabel* label4 = MakeCaption(QStringLiteral("Label4"), Texts::AddressLength, text1_, frame);
    QLabel* label5 = MakeCaption(QStringLiteral("Label5"), Texts::StartPosition, text2_, frame);
    QLabel* label6 = MakeCaption(QStringLiteral("Label6"), Texts::GroupMaximum, text3_, frame);
    QLabel* label7 = MakeCaption(QStringLiteral("Label7"), Texts::DefaultPhone, text5_, frame);
    fieldGroups_ = {{label2, text4_},
                    {label3, combo2_, label4, text1_, label5, text2_, label6, text3_},
                    {label7, text5_}};

    // Target address, address type and default phone number share one place: at most one of
    // them shows at a time.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(combo1_, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(text4_, 1, 1);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(combo2_, 1, 1);
    grid->addWidget(label7, 1, 0);
    grid->addWidget(text5_, 1, 1);
    grid->addWidget(label4, 2, 0);
    grid->addWidget(text1_, 2, 1);
    grid->addWidget(label5, 3, 0);
    grid->addWidget(text2_, 3, 1);
    grid->addWidget(label6, 4, 0);
    grid->addWidget(text3_, 4, 1);
    grid->setRowStretch(5, 1);
    AddContent(frame);

    for (QLineEdit* edit : {text1_, text2_, text3_, text4_, text5_})
        TrackChanges(edit);
    TrackChanges(combo2_);
    connect(combo1_, &QComboBox::currentIndexChanged, this, &AddressModePage::OnModeSelected);

    // Load: the first mode (which shows the target address) and the first address type.
    combo1_->setCurrentIndex(0);
    combo2_->setCurrentIndex(0);
    ShowFieldsForMode();
    SetBrack();
}

void AddressModePage::OnModeSelected() {
    ShowFieldsForMode();
    MarkChanged(combo1_);
}

void AddressModePage::ShowFieldsForMode() {
    ShowFieldsOfMode(combo1_->currentText(), fieldGroups_);
}

void AddressModePage::FillFromStore() {
    FillModeControls({combo1_, combo2_, text1_, text2_, text3_, text4_, text5_},
                     State().ParamStore);
}

QStringList AddressModePage::QueryIdentifiers() const {
    return {QStringLiteral("000F02"), QStringLiteral("000F03"), QStringLiteral("000F04"),
            QStringLiteral("000F05"), QStringLiteral("000F06"), QStringLiteral("000F07"),
            QStringLiteral("000F08")};
}

QList<WriteItem> AddressModePage::WriteItems() {
    const QString mode = combo1_->currentText();
    QList<WriteItem> items{{QStringLiteral("000F02"), CodeText(ApplicationModeCodes(), mode),
                            Slot::ApplicationMode, mode}};
    switch (FieldsOfMode(mode)) {
    case ModeFields::TargetAddress:
        items.append(
            {QStringLiteral("000F03"), text4_->text(), Slot::TargetAddress, text4_->text()});
        break;
    case ModeFields::SmartAddress: {
        const QString type = combo2_->currentText();
        items.append({QStringLiteral("000F07"), CodeText(AddressTypeCodes(), type),
                      Slot::AddressType, type});
        items.append(
            {QStringLiteral("000F05"), text1_->text(), Slot::AddressLength, text1_->text()});
        items.append(
            {QStringLiteral("000F04"), text2_->text(), Slot::StartPosition, text2_->text()});
        items.append(
            {QStringLiteral("000F06"), text3_->text(), Slot::GroupMaximum, text3_->text()});
        break;
    }
    case ModeFields::DefaultPhone:
        items.append(
            {QStringLiteral("000F08"), text5_->text(), Slot::DefaultPhone, text5_->text()});
        break;
    case ModeFields::None:
        break;
    }
    return items;
}

QList<QWidget*> AddressModePage::EditableControls() const {
    return {combo1_, combo2_, text1_, text2_, text3_, text4_, text5_};
}

} // namespace mv47
