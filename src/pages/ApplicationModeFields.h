#pragma once

#include "core/SharedState.h"

#include <QList>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

class QComboBox;
class QLineEdit;
class QWidget;

namespace mv47 {

// The application modes (000F02) and the fields each needs besides the mode itself, as the
// address-mode page (Form8) and the setup wizard's mode window (Form6) show them.
enum class ModeFields { None, TargetAddress, SmartAddress, DefaultPhone };

// The fields of a mode given by its display text; None for a text that is no mode.
ModeFields FieldsOfMode(QStringView modeName);

// The display texts of the modes with these codes, in this order (each form lists the modes in
// its own order).
QStringList ModeListEntries(std::initializer_list<quint8> codes);

// The address types in list order: "HEX", "ASC", "BCD" (not code order).
QStringList AddressTypeListEntries();

// The widgets of each field group of a mode form, captions included.
struct ModeFieldGroups {
    QList<QWidget*> targetAddress;
    QList<QWidget*> smartAddress;
    QList<QWidget*> defaultPhone;
};

// Shows the group the mode needs and hides the others.
void ShowFieldsOfMode(QStringView modeName, const ModeFieldGroups& groups);

// The entry controls of a mode form.
struct ModeControls {
    QComboBox* mode = nullptr;
    QComboBox* addressType = nullptr;
    QLineEdit* addressLength = nullptr;
    QLineEdit* startPosition = nullptr;
    QLineEdit* groupMaximum = nullptr;
    QLineEdit* targetAddress = nullptr;
    QLineEdit* defaultPhone = nullptr;
};

// Fills the controls from the store. A list takes its slot only when the slot names one of its
// entries; otherwise it keeps its selection.
void FillModeControls(const ModeControls& controls, const TextTable& store);

} // namespace mv47
