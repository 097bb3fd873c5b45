#pragma once

#include "core/SharedState.h"
#include "pages/ParamBinding.h"

#include <QList>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace mv47 {

// The application modes (000F02) and the fields each needs besides the mode itself, as the
// address-mode page (Form8) and the setup wizard's mode window (Form6) show them.
enum class ModeFields { None, TargetAddress, SmartAddress, DefaultPhone };

// The fields of a mode given by its code; None for no mode (or a code that is none).
ModeFields FieldsOfMode(std::optional<quint32> modeCode);

// The code of the mode a list shows selected; nullopt when the list shows none.
std::optional<quint32> SelectedModeCode(const QComboBox* list);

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
void ShowFieldsOfMode(std::optional<quint32> modeCode, const ModeFieldGroups& groups);

// The entry controls of a mode form.
struct ModeControls {
    QComboBox* mode = nullptr;          // Combo1
    QComboBox* addressType = nullptr;   // Combo2
    QLineEdit* addressLength = nullptr; // Text1
    QLineEdit* startPosition = nullptr; // Text2
    QLineEdit* groupMaximum = nullptr;  // Text3
    QLineEdit* targetAddress = nullptr; // Text4
    QLineEdit* defaultPhone = nullptr;  // Text5

    QList<QWidget*> All() const;
};

// A mode form as built: its controls, its field groups and the grid that places them.
struct ModeForm {
    ModeControls controls;
    ModeFieldGroups groups;
    QGridLayout* grid = nullptr;
};

// Builds the controls of a mode form in `frame`: the mode list with `modes` and the address
// types, each selecting its first entry, the five entry boxes and their captions (Label1 to
// Label7, each the buddy caption of its control; Label1 reads `modeCaption`). The grid, not yet
// installed, puts the mode list on top and the three field groups in the same rows under it.
ModeForm BuildModeForm(const QStringList& modes, const QString& modeCaption, QWidget* frame);

// The binding rows of a mode form, in query order: the mode (written as its code), then target
// address, start position, address length, group maximum, address type (written as its code)
// and default phone, each written when the selected mode needs it, in the order mode, target
// address, address type, length, start, maximum, phone. A list takes its slot in a fill only
// when the slot names one of its entries; otherwise it keeps its selection.
Bindings ModeBindings(const ModeControls& controls);

} // namespace mv47
