#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace mv47 {

// Where a window goes on a screen: the geometry of its inside (without the frame the window
// system draws around it) for a window that would like `wanted`, cannot be smaller than
// `minimum` and gets `frame` around it, on a screen whose free area is `available`. The window
// is centred and made smaller where the area is smaller; when even its minimum does not fit, its
// frame starts at the area's top-left corner, so the title bar and the menus are never above
// the top of the screen or left of its edge.
QRect FitWindow(QSize wanted, QSize minimum, QMargins frame, QRect available);

} // namespace mv47
