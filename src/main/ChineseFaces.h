#pragma once

#include <QStringList>

// The Simplified Chinese faces the windows ask for by name, best first. Asking by name matters:
// left to the locale, a C or English system draws Chinese in whichever CJK face comes first,
// often the Japanese one.
namespace mv47::ChineseFaces {

inline const QStringList Sans = {QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("Source Han Sans SC"),
                                 QStringLiteral("WenQuanYi Zen Hei")};
// The serif face stands in for "宋体" (SimSun) where the design asks for it.
inline const QStringList Serif = {QStringLiteral("Noto Serif CJK SC"),
                                  QStringLiteral("Source Han Serif SC"), QStringLiteral(u"宋体"),
                                  QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")};

} // namespace mv47::ChineseFaces
