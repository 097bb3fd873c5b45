#pragma once

#include <QFont>

namespace mv47 {

// Whether every character of the font advances alike, measured on what is drawn: fontconfig
// marks some monospaced faces (Noto Sans Mono among them) without a spacing, so Qt's own
// fixed-pitch flag is no guide.
bool HasEvenAdvances(const QFont& font);

// The preferred font when its characters advance alike; otherwise, at its size, the first face
// the font database lists as fixed-pitch whose characters do; the preferred font when none does.
QFont EvenFont(const QFont& preferred);

// The desktop's fixed font, or an even face in its place: the log's hex columns line up.
QFont LogFont();

} // namespace mv47
