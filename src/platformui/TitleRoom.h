#pragma once

#include <QString>

class QMessageBox;

namespace mv47 {

// The width a window needs so the window system can show its whole title: the title's text in
// the application's font, and room for the icon and the buttons of the title bar.
int WidthForTitle(const QString& title);

// Widens a message box to WidthForTitle of its title where its text and buttons are narrower.
void MakeRoomForTitle(QMessageBox& box);

} // namespace mv47
