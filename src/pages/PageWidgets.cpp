/*
 * Builds the named controls of the settings pages and gives drop-down lists a split between what
 * they show and what they hold. The shown text comes from ShownCodeText, and the stored text is
 * the entry itself in the item's user data. ChosenEntry and SelectEntry work only on that data, so
 * they give the same results in any display language. SetShown hides rows without moving the rest
 * of the layout.
 */
#include "pages/PageWidgets.h"

#include "pages/ReadOnlyLook.h"
#include "protocol/CodeTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mv47 {

QLineEdit* MakeCentredEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    // Installs a watcher that restyles the box on every later read-only change, so the look holds
    // whenever setReadOnly is called.
    KeepReadOnlyLook(edit);
    return edit;
}

QComboBox* MakeDropDownList(const QString& name, const QStringList& entries, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Not editable, so the current item always comes from the entries and its user data is always
    // set.
    list->setEditable(false);
    // Shown in the chosen language, held as the model holds them.
    for (const QString& entry : entries)
        list->addItem(ShownCodeText(entry), entry);
    return list;
}

QPushButton* MakePushButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* MakeCheckBox(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QRadioButton* MakeOptionButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QLabel* MakeCaption(const QString& name, const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    // An empty name leaves Qt's default object name in place.
    if (!name.isEmpty())
        label->setObjectName(name);
    // The buddy lets the caption's shortcut move the focus to the control.
    label->setBuddy(buddy);
    return label;
}

QString ChosenEntry(const QComboBox* list) {
    // Reads the user data, not the shown text. With no current item the invalid QVariant gives an
    // empty string.
    return list->currentData().toString();
}

bool SelectEntry(QComboBox* list, const QString& text) {
    // Searches the user data with an exact, case-sensitive match. findData returns -1 when no
    // entry holds the text, and the selection is left unchanged.
    const int index = list->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

void SetShown(const QList<QWidget*>& widgets, bool shown) {
    for (QWidget* widget : widgets) {
        // A hidden row keeps its place, so showing or hiding it moves no other control.
        QSizePolicy policy = widget->sizePolicy();
        // Set before the visibility changes, so the first hide already keeps the widget's space.
        // RangeHint copies this flag from its box.
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->setVisible(shown);
    }
}

} // namespace mv47
