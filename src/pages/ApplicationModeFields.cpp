/*
 * Ties the application modes to the fields each one needs and builds the mode form shared by the
 * address-mode page and the wizard. A mode list holds display texts: SelectedModeCode maps the
 * chosen text back to its code, and FieldsOfMode looks that code up in FieldsByCode. Both
 * ShowFieldsOfMode and the write conditions of ModeBindings rest on that lookup, so one table
 * decides what shows and what is written.
 */
#include "pages/ApplicationModeFields.h"

#include "core/StoreSlots.h"
#include "pages/PageTexts.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <iterator>

namespace mv47 {

namespace {

// The fields of each mode, by its code.
constexpr ModeFields FieldsByCode[] = {
    ModeFields::TargetAddress, // 0 "GPRS透明回传"
    ModeFields::SmartAddress,  // 1 "GPRS透明智能"
    ModeFields::None,          // 2 "GPRS格式传输"
    ModeFields::None,          // 3 "GPRS大包传输"
    ModeFields::DefaultPhone,  // 4 "短信透明传输"
    ModeFields::None,          // 5 "短信格式传输"
    ModeFields::TargetAddress, // 6 "并存透明传输"
    ModeFields::None,          // 7 "并存格式传输"
    ModeFields::SmartAddress,  // 8 "GPRS透明智能2"
    ModeFields::TargetAddress, // 9 "GPRS透明固定"
};

} // namespace

ModeFields FieldsOfMode(std::optional<quint32> modeCode) {
    // A code past the table, such as 10, counts as no mode instead of reading out of range.
    if (!modeCode || *modeCode >= std::size(FieldsByCode))
        return ModeFields::None;
    return FieldsByCode[*modeCode];
}

std::optional<quint32> SelectedModeCode(const QComboBox* list) {
    // The mode is found by its display text, so an entry that ApplicationModeCodes does not know
    // gives nullopt; the one-byte code is widened for FieldsOfMode.
    const std::optional<quint8> code = ApplicationModeCodes().CodeOf(ChosenEntry(list));
    return code ? std::optional<quint32>(*code) : std::nullopt;
}

QStringList ModeListEntries(std::initializer_list<quint8> codes) {
    QStringList names;
    for (const quint8 code : codes)
        names << ApplicationModeCodes().TextOf(code).value_or(QString());
    return names;
}

QStringList AddressTypeListEntries() {
    return {QStringLiteral("HEX"), QStringLiteral("ASC"), QStringLiteral("BCD")};
}

void ShowFieldsOfMode(std::optional<quint32> modeCode, const ModeFieldGroups& groups) {
    const ModeFields fields = FieldsOfMode(modeCode);
    // Each group shows only on its own match, so with None, or with no mode, all three hide.
    SetShown(groups.targetAddress, fields == ModeFields::TargetAddress);
    SetShown(groups.smartAddress, fields == ModeFields::SmartAddress);
    SetShown(groups.defaultPhone, fields == ModeFields::DefaultPhone);
}

QList<QWidget*> ModeControls::All() const {
    // Only the entry controls, with the captions left out, in member order.
    return {mode,         addressType,   addressLength, startPosition,
            groupMaximum, targetAddress, defaultPhone};
}

ModeForm BuildModeForm(const QStringList& modes, const QString& modeCaption, QWidget* frame) {
    namespace Texts = PageTexts::AddressMode;
    ModeControls c;
    c.mode = MakeDropDownList(QStringLiteral("Combo1"), modes, frame);
    c.addressType = MakeDropDownList(QStringLiteral("Combo2"), AddressTypeListEntries(), frame);
    c.addressLength = MakeCentredEdit(QStringLiteral("Text1"), frame);
    c.startPosition = MakeCentredEdit(QStringLiteral("Text2"), frame);
    c.groupMaximum = MakeCentredEdit(QStringLiteral("Text3"), frame);
    c.targetAddress = MakeCentredEdit(QStringLiteral("Text4"), frame);
    c.defaultPhone = MakeCentredEdit(QStringLiteral("Text5"), frame);
    // Each caption is made the buddy of its control, and ChangeMark uses that link to find where
    // to draw a control's marker.
    QLabel* label1 = MakeCaption(QStringLiteral("Label1"), modeCaption, c.mode, frame);
    QLabel* label2 =
        MakeCaption(QStringLiteral("Label2"), Texts::TargetAddress, c.targetAddress, frame);
    QLabel* label3 =
        MakeCaption(QStringLiteral("Label3"), Texts::AddressType, c.addressType, frame);
    QLabel* label4 =
        MakeCaption(QStringLiteral("Label4"), Texts::AddressLength, c.addressLength, frame);
    QLabel* label5 =
        MakeCaption(QStringLiteral("Label5"), Texts::StartPosition, c.startPosition, frame);
    QLabel* label6 =
        MakeCaption(QStringLiteral("Label6"), Texts::GroupMaximum, c.groupMaximum, frame);
    QLabel* label7 =
        MakeCaption(QStringLiteral("Label7"), Texts::DefaultPhone, c.defaultPhone, frame);

    // Target address, address type and default phone number share one place: at most one of
    // them shows at a time.
    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(c.mode, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addLayout(WithRangeHint(c.targetAddress), 1, 1);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(c.addressType, 1, 1);
    grid->addWidget(label7, 1, 0);
    grid->addWidget(c.defaultPhone, 1, 1);
    // Rows 2 to 4 hold only the smart-address group, so for every other mode they stay empty.
    grid->addWidget(label4, 2, 0);
    grid->addLayout(WithRangeHint(c.addressLength), 2, 1);
    grid->addWidget(label5, 3, 0);
    grid->addLayout(WithRangeHint(c.startPosition), 3, 1);
    grid->addWidget(label6, 4, 0);
    grid->addLayout(WithRangeHint(c.groupMaximum), 4, 1);
    grid->setColumnStretch(2, 1); // the room the boxes leave

    // The smart-address group spans its row-1 cells and rows 2 to 4, so hiding it clears all of
    // them together.
    const ModeFieldGroups groups{{label2, c.targetAddress},
                                 {label3, c.addressType, label4, c.addressLength, label5,
                                  c.startPosition, label6, c.groupMaximum},
                                 {label7, c.defaultPhone}};
    return {c, groups, grid};
}

Bindings ModeBindings(const ModeControls& c) {
    namespace Texts = PageTexts::AddressMode;
    // Each condition reads the list when it is called, at write time, not when it is built: with
    // code 4 selected only the default phone's condition holds, and with code 2 none of them do.
    const auto needs = [mode = c.mode](ModeFields fields) -> std::function<bool()> {
        return [mode, fields] { return FieldsOfMode(SelectedModeCode(mode)) == fields; };
    };
    Bindings rows;
    // The mode row has no condition, so it is always written; the trailing numbers 0 to 6 follow
    // the write order (type 2, length 3, start 4), not the order in which these rows are pushed.
    rows.push_back({Slot::ApplicationMode, ListForm(c.mode, &ApplicationModeCodes()),
                    Texts::ModeCaption, std::nullopt, nullptr, 0});
    rows.push_back({Slot::TargetAddress, BoxForm(c.targetAddress, Slot::TargetAddress),
                    Texts::TargetAddress, std::nullopt, needs(ModeFields::TargetAddress), 1});
    rows.push_back({Slot::StartPosition, BoxForm(c.startPosition, Slot::StartPosition),
                    Texts::StartPosition, std::nullopt, needs(ModeFields::SmartAddress), 4});
    rows.push_back({Slot::AddressLength, BoxForm(c.addressLength, Slot::AddressLength),
                    Texts::AddressLength, std::nullopt, needs(ModeFields::SmartAddress), 3});
    rows.push_back({Slot::GroupMaximum, BoxForm(c.groupMaximum, Slot::GroupMaximum),
                    Texts::GroupMaximum, std::nullopt, needs(ModeFields::SmartAddress), 5});
    rows.push_back({Slot::AddressType, ListForm(c.addressType, &AddressTypeCodes()),
                    Texts::AddressType, std::nullopt, needs(ModeFields::SmartAddress), 2});
    rows.push_back({Slot::DefaultPhone, BoxForm(c.defaultPhone, Slot::DefaultPhone),
                    Texts::DefaultPhone, std::nullopt, needs(ModeFields::DefaultPhone), 6});
    return rows;
}

} // namespace mv47
