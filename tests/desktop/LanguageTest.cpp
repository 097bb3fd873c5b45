// The tool's look under Debian's default C.UTF-8 locale: Qt's own texts in Chinese and Chinese
// drawn in the Simplified Chinese faces.
#include "main/AppLanguage.h"
#include "main/SongFont.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace mv47;
using namespace Qt::Literals::StringLiterals;

namespace {

// Requires the tests to run under LANG=C.UTF-8 and applies UseSimplifiedChinese to the application
// once, before any test of the suite.
class Language : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(qgetenv("LANG"), "C.UTF-8");
        UseSimplifiedChinese(*qApp);
    }
};

TEST_F(Language, QtsOwnTextsAreChinese) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), u"确定"_s);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);

    QFileDialog files;
    // Uses Qt's own dialog rather than the platform's, so its label comes from Qt's translations.
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_NE(files.labelText(QFileDialog::FileName), u"File &name:"_s);
    EXPECT_TRUE(files.labelText(QFileDialog::FileName).contains(u"文件"_s))
        << files.labelText(QFileDialog::FileName).toStdString();

    // The file dialogs' type column
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), u"文件夹"_s);

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The first entry of a line edit's standard context menu is its undo action, which must not
    // read in English.
    EXPECT_FALSE(menu->actions().constFirst()->text().contains(u"Undo"_s));
}

TEST_F(Language, NumbersAndDatesFollowTheChineseLocale) {
    EXPECT_EQ(QLocale().name(), u"zh_CN"_s);
}

TEST_F(Language, ChineseIsDrawnInTheSimplifiedFacesWhateverTheLocale) {
    const QLabel label(u"参数来源："_s);
    // QFontInfo reports the face actually matched rather than the one asked for, so a missing font
    // shows up here.
    EXPECT_EQ(QFontInfo(label.font()).family(), u"Noto Sans CJK SC"_s);
    // The boxes' "宋体" texts
    EXPECT_EQ(QFontInfo(SongFont(12, true)).family(), u"Noto Serif CJK SC"_s);
}

} // namespace
