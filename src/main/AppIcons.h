#pragma once

#include <QIcon>
#include <QString>

namespace mv47 {

// The application icon (main window, about box, wait box).
QIcon ApplicationIcon();

// A toolbar picture: the desktop theme's icon of that freedesktop name when the theme has one,
// otherwise the tool's own drawing (a file under icons/ in the resources).
QIcon ToolIcon(const QString& themeName, const QString& fallbackFile);

} // namespace mv47
