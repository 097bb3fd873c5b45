/*
 * Finds a font whose characters all advance alike: the preferred one when it measures even, else
 * the first fixed-pitch database family that does, tried at the preferred font's size and style.
 */
#include "consoleui/EvenFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace mv47 {

bool HasEvenAdvances(const QFont& font) {
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(u'W');
    // A narrow, a punctuation, a digit, a space and a wide glyph; any one whose width differs from
    // 'W' fails.
    for (const QChar c : QStringLiteral("i.0 m"))
        if (metrics.horizontalAdvance(c) != advance)
            return false;
    return true;
}

QFont EvenFont(const QFont& preferred) {
    if (HasEvenAdvances(preferred))
        return preferred;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        QFont candidate(preferred);
        candidate.setFamilies({family});
        candidate.setStyleHint(QFont::TypeWriter);
        if (HasEvenAdvances(candidate))
            return candidate;
    }
    return preferred;
}

QFont LogFont() {
    return EvenFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

} // namespace mv47
