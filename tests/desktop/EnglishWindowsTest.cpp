// Under English every caption, title, entry and message of the windows is English; only data
// values (what the module or a file holds) may stay Chinese.
#include "core/Gbk.h"
#include "core/Language.h"
#include "flows/ToolRig.h"
#include "linkui/NetworkPortDialog.h"
#include "main/ChildWindows.h"
#include "main/MainTexts.h"
#include "main/PageScroller.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Matches CJK punctuation, the unified ideographs and the fullwidth forms, so Chinese colons and
// brackets also count as Chinese. The expression is built once and shared by every call.
bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        u"[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"_s);
    return text.contains(chinese);
}

// Every text a window shows of its own: titles, captions, entries, tooltips and the texts of
// boxes that show no value. The language menu reads the same in either language.
QStringList ChineseTextsOf(const QWidget& window) {
    QStringList found;
    // Records "objectName: text" for each Chinese text, except on the two language menu entries.
    const auto check = [&](const QObject* owner, const QString& text) {
        const bool languageMenu =
            owner->objectName() == u"sLanguage"_s || owner->objectName() == u"sChinese"_s;
        if (HasChinese(text) && !languageMenu)
            found << owner->objectName() + u": "_s + text;
    };
    check(&window, window.windowTitle());
    // findChildren searches the whole tree, so nested pages and group boxes are covered; the
    // window itself adds only its title.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        check(widget, widget->windowTitle());
        check(widget, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(label, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(button, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            check(group, group->title());
        // A combo box's entries are checked one by one, whichever one is current.
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int index = 0; index < list->count(); ++index)
                check(list, list->itemText(index));
        }
        // Only a tree's header is checked, not its rows.
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                check(tree, tree->headerItem()->text(column));
        }
        // A widget's actions cover the menu entries attached to it.
        for (const QAction* action : widget->actions())
            check(action, action->text());
    }
    return found;
}

class EnglishWindows : public testing::Test {
protected:
    // English is installed once for the suite, and Chinese is put back after it so that other
    // suites run under Chinese.
    static void SetUpTestSuite() { ASSERT_TRUE(InstallTranslations(Language::English)); }
    static void TearDownTestSuite() { InstallTranslations(Language::Chinese); }
};

TEST_F(EnglishWindows, ShowNoChineseOutsideDataValues) {
    ToolRig rig;
    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    // The connect dialog is checked as it first appears, before any connection.
    EXPECT_EQ(ChineseTextsOf(*dialog).join(u'\n').toStdString(), "");
    Click(*dialog, u"Command1"_s);
    // After Command1 is clicked the rig's clock is moved on 11300 ms, after which the status panel
    // must name its source in English.
    rig.clock.Advance(1200 + 100 + 10000);
    EXPECT_EQ(rig.window.PanelText(2), u"Source: MV47"_s);

    EXPECT_EQ(ChineseTextsOf(rig.window).join(u'\n').toStdString(), "") << "main window";
    // Each child named here is shown through Children().Show and checked in turn.
    for (const QString& name :
         {ChildName::Overview, ChildName::SetupWizard, ChildName::AddressMode,
          ChildName::BasicApplication, ChildName::SerialChannel, ChildName::GprsChannel,
          ChildName::SmsChannel, ChildName::TestConsole, ChildName::Journal,
          ChildName::Provisioning}) {
        QWidget* child = rig.window.Children().Show(name);
        ASSERT_NE(child, nullptr) << name.toStdString();
        EXPECT_EQ(ChineseTextsOf(*child).join(u'\n').toStdString(), "") << name.toStdString();
    }
    NetworkPortDialog networkPort;
    EXPECT_EQ(ChineseTextsOf(networkPort).join(u'\n').toStdString(), "") << "network port";
    // Messages given to the scripted prompts are checked for ideographs only, a narrower test than
    // HasChinese.
    EXPECT_EQ(rig.prompts.Messages()
                  .filter(QRegularExpression(u"[\\x{4e00}-\\x{9fff}]"_s))
                  .join(u'\n')
                  .toStdString(),
              "");
}

// English captions are longer than the Chinese; with the ranges beside the number boxes every
// settings page still fits a main window as wide as a 1024x600 screen, without a scroll bar.
TEST_F(EnglishWindows, SettingsPagesFitASmallScreenWithoutScrolling) {
    ToolRig rig;
    rig.window.show();
    // The window is exactly as wide as the 1024-pixel screen the test is about.
    rig.window.resize(1024, 560);
    for (const QString& name :
         {ChildName::AddressMode, ChildName::BasicApplication, ChildName::SerialChannel,
          ChildName::GprsChannel, ChildName::SmsChannel}) {
        QWidget* page = rig.window.Children().Show(name);
        ASSERT_NE(page, nullptr) << name.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* scroller = page;
        // Walks up from the page to the PageScroller holding it; a horizontal maximum of 0 means
        // the page fits without horizontal scrolling.
        while (scroller != nullptr && qobject_cast<PageScroller*>(scroller) == nullptr)
            scroller = scroller->parentWidget();
        ASSERT_NE(scroller, nullptr) << name.toStdString();
        EXPECT_EQ(static_cast<PageScroller*>(scroller)->horizontalScrollBar()->maximum(), 0)
            << name.toStdString() << " needs " << page->minimumSizeHint().width() << " of "
            << scroller->width();
    }
}

// What Save as writes after the address mode page set a mode on the module, in a language.
QByteArray FileAfterSettingAMode(Language language, const QString& path) {
    // Each call sets its language before building its own rig, so the pages it opens use that
    // language.
    InstallTranslations(language);
    ToolRig rig;
    ConnectDialog* dialog = rig.ConnectDialogShown();
    if (dialog == nullptr)
        return {};
    Click(*dialog, u"Command1"_s);
    rig.clock.Advance(1200 + 100 + 10000);
    QWidget* page = rig.window.Children().Show(ChildName::AddressMode);
    auto* modes = page->findChild<QComboBox*>(u"Combo1"_s);
    // The entry is looked up by the same Chinese data in both languages, so both runs choose the
    // same mode whatever the displayed text.
    modes->setCurrentIndex(modes->findData(u"GPRS格式传输"_s));
    page->findChild<QAbstractButton*>(u"Command3"_s)->click();
    rig.clock.Advance(5000);
    // Command3 was clicked and the clock moved on 5000 ms; the queued path then answers the save
    // prompt that sSaveAsFile raises.
    rig.prompts.fileAnswers.push_back(path);
    Trigger(rig.window, u"sSaveAsFile"_s);
    QFile file(path);
    // A file that cannot be opened gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(EnglishWindows, WriteTheSameParameterFileAsChinese) {
    const QTemporaryDir folder;
    const QByteArray english =
        FileAfterSettingAMode(Language::English, folder.filePath(u"en.MV47"_s));
    const QByteArray chinese =
        FileAfterSettingAMode(Language::Chinese, folder.filePath(u"zh.MV47"_s));
    // Puts English back for the rest of the suite, because the last call left Chinese installed.
    InstallTranslations(Language::English);

    // The mode name is stored in the file as GBK, and the English file must match the Chinese byte
    // for byte.
    EXPECT_TRUE(chinese.contains(ToGbk(u"GPRS格式传输")));
    EXPECT_EQ(english, chinese);
}

} // namespace
