#include "ToolRig.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace mv47::test {
namespace {

// Every window a technician can reach, built as the tool builds it.
QList<QWidget*> EveryWindow(ToolRig& rig) {
    QList<QWidget*> windows{&rig.window};
    for (const char* name : {"Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10",
                             "Form11", "Form12", "Form13", "JournalWindow"}) {
        QWidget* child = rig.window.Children().Get(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        if (child)
            windows << child;
    }
    if (ConnectDialog* dialog = rig.ConnectDialogShown())
        windows << dialog;
    return windows;
}

// A screen reader names a text box or list by its caption label, and a button, group or menu by
// its own text; so does a test that finds controls by what the user sees.
TEST(Accessibility, EveryInputHasItsCaptionAndEveryButtonItsText) {
    ToolRig rig;
    for (QWidget* window : EveryWindow(rig)) {
        const QString where = window->objectName();
        QSet<const QWidget*> captioned;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy())
                captioned.insert(label->buddy());
        for (const QWidget* input : window->findChildren<QWidget*>()) {
            const bool isInput = qobject_cast<const QLineEdit*>(input) ||
                                 qobject_cast<const QComboBox*>(input) ||
                                 qobject_cast<const QAbstractSpinBox*>(input) ||
                                 qobject_cast<const QPlainTextEdit*>(input);
            if (!isInput || qobject_cast<const QComboBox*>(input->parentWidget()) ||
                qobject_cast<const QAbstractSpinBox*>(input->parentWidget()))
                continue; // a combo or spin box's own line edit is named by its box
            EXPECT_TRUE(captioned.contains(input) || !input->accessibleName().isEmpty())
                << where.toStdString() << ": " << input->objectName().toStdString() << " in "
                << input->parentWidget()->objectName().toStdString() << "/"
                << input->window()->objectName().toStdString() << " has no caption label";
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->objectName().startsWith(QLatin1String("qt_")) ||
                !button->isVisibleTo(window))
                continue; // the frame's own title-bar buttons
            EXPECT_FALSE(button->text().isEmpty() && button->accessibleName().isEmpty())
                << where.toStdString() << ": " << button->objectName().toStdString();
        }
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            if (qobject_cast<const QMenuBar*>(menu->parentWidget()) ||
                qobject_cast<const QMenu*>(menu->parentWidget())) {
                EXPECT_FALSE(menu->title().isEmpty())
                    << where.toStdString() << ": menu in "
                    << menu->parentWidget()->metaObject()->className();
            }
        }
    }
}

} // namespace
} // namespace mv47::test
