#pragma once

#include <QFont>
#include <QStringList>

namespace mv47 {

// The "宋体" face of the boxes' texts, with common Chinese faces as fallbacks where it is missing.
inline QFont SongFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral(u"宋体"), QStringLiteral("SimSun"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace mv47
