#include "platformui/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace mv47 {

namespace {
// The icon and the three buttons of a title bar, with their gaps, in heights of a text line.
constexpr int TitleBarControlLines = 6;
} // namespace

int WidthForTitle(const QString& title) {
    const QFontMetrics metrics(QApplication::font());
    return metrics.horizontalAdvance(title) + TitleBarControlLines * metrics.height();
}

void MakeRoomForTitle(QMessageBox& box) {
    // A message box lays itself out from its text; a spacer across its grid sets its minimum.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int inside = WidthForTitle(box.windowTitle()) - grid->contentsMargins().left() -
                       grid->contentsMargins().right();
    grid->addItem(new QSpacerItem(inside, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace mv47
