// A changed value is marked by more than its colour: red and underlined, and both go when it is
// taken.
#include "pages/ChangeMark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace mv47 {
namespace {

TEST(ChangeMark, IsRedAndUnderlinedUntilCleared) {
    QWidget page;
    const std::unique_ptr<QWidget> controls[] = {std::make_unique<QLineEdit>(&page),
                                                 std::make_unique<QComboBox>(&page),
                                                 std::make_unique<QCheckBox>(&page)};
    for (const auto& control : controls) {
        const char* kind = control->metaObject()->className();
        MarkChanged(control.get());
        EXPECT_TRUE(IsMarked(control.get())) << kind;
        EXPECT_EQ(control->palette().color(QPalette::WindowText), ChangedTextColor) << kind;
        EXPECT_TRUE(control->font().underline()) << kind;

        ClearMark(control.get());
        EXPECT_FALSE(IsMarked(control.get())) << kind;
        EXPECT_EQ(control->font(), page.font()) << kind;
    }
}

} // namespace
} // namespace mv47
