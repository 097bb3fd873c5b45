/*
 * Checks that the console log shows every letter at the same width, measured by comparing a run of
 * i with a run of W. LogFont keeps the desktop's fixed font when that font passes the check.
 * EvenFont swaps an uneven font for an even one and keeps the point size. The last two tests skip
 * themselves on desktops where the font they need is not available.
 */
#include "ConsoleRig.h"

#include "consoleui/EvenFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// What the reader sees of a font: a run of narrow letters as wide as a run of wide ones.
bool NarrowAsWide(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(u"iiiiii"_s) == metrics.horizontalAdvance(u"WWWWWW"_s);
}

TEST(ConsoleLogFont, ShowsNarrowAndWideLettersAlike) {
    ConsoleRig rig;
    EXPECT_TRUE(NarrowAsWide(rig.LogBox()->fontMetrics()))
        << QFontInfo(rig.LogBox()->font()).family().toStdString();
}

TEST(ConsoleLogFont, KeepsTheDesktopsFixedFontWhenItIsEven) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!NarrowAsWide(QFontMetrics(desktop)))
        GTEST_SKIP() << "the desktop's fixed font is uneven here";
    EXPECT_EQ(QFontInfo(LogFont()).family(), QFontInfo(desktop).family());
}

TEST(ConsoleLogFont, ReplacesAnUnevenFontAtItsSize) {
    QFont proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    proportional.setPointSize(13);
    // The replacement can only be tested from an uneven font. The 13 pt size set above must come
    // through unchanged.
    if (NarrowAsWide(QFontMetrics(proportional)))
        GTEST_SKIP() << "the desktop's general font is even here";
    const QFont even = EvenFont(proportional);
    EXPECT_TRUE(NarrowAsWide(QFontMetrics(even))) << QFontInfo(even).family().toStdString();
    EXPECT_EQ(even.pointSize(), 13);
}

} // namespace
} // namespace mv47::test
