/*
 * Places a window on a screen: its size is capped by the free area without the frame, raised to
 * the minimum, centred, and then kept from starting above or left of the area.
 */
#include "main/WindowFit.h"

#include <algorithm>

namespace mv47 {

QRect FitWindow(QSize wanted, QSize minimum, QMargins frame, QRect available) {
    const QRect inside = available.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inside.size()).expandedTo(minimum);
    QRect placed(QPoint(), size);
    placed.moveCenter(inside.center());
    // When the minimum is larger than the area, centring starts the window before the area's left
    // or top edge, and these two lines pull it back to that edge.
    placed.moveLeft(std::max(placed.left(), inside.left()));
    placed.moveTop(std::max(placed.top(), inside.top()));
    return placed;
}

} // namespace mv47
