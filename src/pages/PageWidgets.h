#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mv47 {

// Small builders for the controls of the settings pages, so every page names, aligns and
// labels its controls the same way.

// A text box with its text centred; it looks read-only whenever it is.
QLineEdit* MakeCentredEdit(const QString& name, QWidget* parent);
// A pick-from-list box (no free text) with these entries in this order.
QComboBox* MakeDropDownList(const QString& name, const QStringList& entries, QWidget* parent);
QPushButton* MakePushButton(const QString& name, const QString& caption, QWidget* parent);
QCheckBox* MakeCheckBox(const QString& name, const QString& caption, QWidget* parent);
// An option button; options with the same parent widget exclude each other.
QRadioButton* MakeOptionButton(const QString& name, const QString& caption, QWidget* parent);
// The caption label of a control, set as the control's buddy. An empty name leaves it unnamed.
QLabel* MakeCaption(const QString& name, const QString& caption, QWidget* buddy, QWidget* parent);

// Selects the entry that holds `text` (a list made by MakeDropDownList shows its entries in the
// chosen language and holds them as the model does); a text that is no entry leaves the
// selection as it was. True when an entry was found.
bool SelectEntry(QComboBox* list, const QString& text);
// The text the chosen entry holds.
QString ChosenEntry(const QComboBox* list);

// Shows or hides the widgets together; hidden, they keep their place, so no other control moves.
void SetShown(const QList<QWidget*>& widgets, bool shown);

} // namespace mv47
