#pragma once

#include <QIcon>
#include <QString>

namespace mv47 {

// The application icon (main window, about box, wait box).
QIcon ApplicationIcon();

// A toolbar picture: the tool's own drawing (a file under icons/ in the resources), whatever the
// desktop theme offers, so every button looks as the manual shows it.
QIcon ToolIcon(const QString& file);

} // namespace mv47
