#pragma once

#include "main/ChineseFaces.h"

#include <QFont>

namespace mv47 {

// The "宋体" face of the boxes' texts: the Simplified Chinese serif face, with the sans-serif
// one as the last resort where no serif face is installed.
inline QFont SongFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies(ChineseFaces::Serif + ChineseFaces::Sans);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace mv47
