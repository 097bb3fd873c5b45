#include "pages/ApplicationModeFields.h"

#include "core/StoreSlots.h"
#include "pages/PageWidgets.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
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

ModeFields FieldsOfMode(QStringView modeName) {
    const std::optional<quint8> code = ApplicationModeCodes().CodeOf(modeName);
    if (!code || *code >= std::size(FieldsByCode))
        return ModeFields::None;
    return FieldsByCode[*code];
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

void ShowFieldsOfMode(QStringView modeName, const ModeFieldGroups& groups) {
    const ModeFields fields = FieldsOfMode(modeName);
    SetShown(groups.targetAddress, fields == ModeFields::TargetAddress);
    SetShown(groups.smartAddress, fields == ModeFields::SmartAddress);
    SetShown(groups.defaultPhone, fields == ModeFields::DefaultPhone);
}

void FillModeControls(const ModeControls& controls, const TextTable& store) {
    SelectEntry(controls.mode, store[Slot::ApplicationMode]);
    SelectEntry(controls.addressType, store[Slot::AddressType]);
    controls.addressLength->setText(store[Slot::AddressLength]);
    controls.startPosition->setText(store[Slot::StartPosition]);
    controls.groupMaximum->setText(store[Slot::GroupMaximum]);
    controls.targetAddress->setText(store[Slot::TargetAddress]);
    controls.defaultPhone->setText(store[Slot::DefaultPhone]);
}

} // namespace mv47
