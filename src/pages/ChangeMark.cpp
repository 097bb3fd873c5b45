#include "pages/ChangeMark.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace mv47 {

namespace {
// Line edits draw with Text, lists with ButtonText (and Text when open), check boxes and option
// buttons with WindowText: the mark colours all three.
constexpr QPalette::ColorRole TextRoles[] = {QPalette::Text, QPalette::ButtonText,
                                             QPalette::WindowText};
} // namespace

void MarkChanged(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : TextRoles)
        palette.setColor(role, ChangedTextColor);
    control->setPalette(palette);
    QFont font = control->font();
    font.setUnderline(true);
    control->setFont(font);
}

void ClearMark(QWidget* control) {
    // An empty palette or font resolves nothing, so the control takes its parent's again.
    control->setPalette(QPalette());
    control->setFont(QFont());
}

bool IsMarked(const QWidget* control) {
    return control->palette().color(QPalette::Text) == ChangedTextColor;
}

} // namespace mv47
