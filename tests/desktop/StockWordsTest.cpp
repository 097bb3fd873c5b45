// No window of the tool shows one of Qt's English stock texts: every text a technician can see
// (titles, labels, buttons, group titles, list entries, list headings, menus, tool tips, and the
// context menus of the text boxes) is read in every window and standard box the tool opens.
#include "flows/ToolRig.h"
#include "main/AppLanguage.h"
#include "platformui/QtUserPrompts.h"
#include "support/BoxAnswerer.h"

#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The words of Qt's English buttons, boxes, file dialogs and context menus, and of sizes and
// dates written in an English or C locale.
const QRegularExpression StockEnglish(
    uR"(\b(OK|Cancel|Open|Save|Yes|No|Close|Apply|Help|Abort|Retry|Ignore|Discard|Reset|)"
    uR"(Restore|Minimize|Maximize|Undo|Redo|Cut|Copy|Paste|Delete|Select All|File|Files|)"
    uR"(Folder|Directory|Look in|Back|Forward|Parent|Detail View|List View|New Folder|Name|)"
    uR"(Type|Size|Date Modified|bytes|Computer|Drive|Unknown|)"
    uR"(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|AM|PM)\b)"_s);

// One collected text and the widget it came from, written as object name and class name for the
// failure message.
struct ShownText {
    QString where;
    QString text;
};

// Gathers every text a window can show into texts, then checks them all at once against
// StockEnglish.
class TextWalk {
public:
    QList<ShownText> texts;

    // Empty texts are skipped, so unset titles and tool tips add nothing to the count the tests
    // compare.
    void Add(const QObject& where, const QString& text) {
        if (!text.isEmpty())
            texts.append(
                {where.objectName() + u" ("_s + where.metaObject()->className() + u')', text});
    }

    // Reads each action's text and tool tip, and follows submenus recursively, so nested menu
    // entries are read under the submenu's name.
    void AddActions(const QObject& where, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            Add(where, action->text());
            Add(where, action->toolTip());
            if (const QMenu* menu = action->menu()) {
                Add(*menu, menu->title());
                AddActions(*menu, menu->actions());
            }
        }
    }

    // createStandardContextMenu gives the caller a new menu; the unique_ptr deletes it when the
    // walk returns, and the menu is never shown.
    void AddContextMenu(const QObject& where, QMenu* menu) {
        const std::unique_ptr<QMenu> owned(menu);
        AddActions(where, menu->actions());
    }

    // Reads the column headings and every cell of the top level under the view's root index; rows
    // below that level are not visited. A view without a model adds nothing.
    void AddItemView(const QAbstractItemView& view) {
        const QAbstractItemModel* model = view.model();
        if (model == nullptr)
            return;
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column)
            Add(view, model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
            for (int column = 0; column < model->columnCount(view.rootIndex()); ++column)
                Add(view, model->index(row, column, view.rootIndex()).data().toString());
    }

    // The window and everything in it.
    void AddWindow(QWidget& window) {
        // findChildren searches recursively, so dialogs and boxes parented to the window are read
        // too; the window goes first so its own title is included.
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* widget : widgets) {
            Add(*widget, widget->windowTitle());
            Add(*widget, widget->toolTip());
            AddActions(*widget, widget->actions());
            // Label text is turned from HTML into plain text, so it is matched as a reader sees it
            // rather than as markup.
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                Add(*widget, QTextDocumentFragment::fromHtml(label->text()).toPlainText());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                Add(*widget, button->text());
            else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                Add(*widget, group->title());
            else if (const auto* list = qobject_cast<const QComboBox*>(widget))
                for (int index = 0; index < list->count(); ++index)
                    Add(*widget, list->itemText(index));
            else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
                AddItemView(*view);
            // This chain is separate from the one above, so a text box adds its placeholder and
            // its context menu on top of any text read there.
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                Add(*widget, edit->placeholderText());
                AddContextMenu(*widget, edit->createStandardContextMenu());
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                AddContextMenu(*widget, plain->createStandardContextMenu());
            } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
                AddContextMenu(*widget, rich->createStandardContextMenu());
            }
        }
    }

    void ExpectNoStockEnglish() const {
        for (const ShownText& shown : texts) {
            // Ampersands mark keyboard shortcuts and are removed, so a text like &Cancel is
            // matched as Cancel; each match fails on its own and names its widget.
            const QString text = QString(shown.text).remove(u'&');
            EXPECT_FALSE(StockEnglish.match(text).hasMatch())
                << shown.where.toStdString() << " shows \"" << text.toStdString() << '"';
        }
    }
};

class StockWords : public ::testing::Test {
protected:
    // The language is switched once for the whole suite, before the first test builds any window.
    static void SetUpTestSuite() { UseSimplifiedChinese(*qApp); }
};

// Every child window, the about box, the port dialog and the wait box are opened first, so one
// walk of the main window reads them all.
TEST_F(StockWords, NoWindowOfTheToolShowsQtsEnglishTexts) {
    ToolRig rig;
    rig.ConnectDialogShown();
    for (const QString& name :
         {ChildName::Overview, ChildName::SetupWizard, u"Form6"_s, u"Form7"_s,
          ChildName::AddressMode, ChildName::BasicApplication, ChildName::SerialChannel,
          ChildName::GprsChannel, ChildName::SmsChannel, ChildName::TestConsole})
        EXPECT_NE(rig.window.Children().Show(name), nullptr) << name.toStdString();
    rig.window.ShowAbout();
    rig.window.OpenChangePort();
    rig.window.ShowWaitBox();

    TextWalk walk;
    walk.AddWindow(rig.window); // the dialogs and boxes are its children
    // More than 300 texts shows that the walk reached the opened windows; a walk that found
    // nothing would otherwise pass.
    EXPECT_GT(walk.texts.size(), 300) << "the walk reached every window";
    walk.ExpectNoStockEnglish();
}

TEST_F(StockWords, NoStandardBoxShowsQtsEnglishTexts) {
    QTemporaryDir folder; // the file dialogs list a parameter file
    QFile file(folder.filePath(u"一号站.MV47"_s));
    // The write must succeed, or the file dialogs would have no file to list.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[MV47]\r\n") > 0);
    file.close();
    QWidget mainWindow;
    QtUserPrompts prompts(&mainWindow);
    const QString filter = u"MV47DataFile(*.MV47)"_s;
    // Each entry opens one modal box through the prompts; the answerer below closes it.
    const std::function<void()> boxes[] = {
        [&] { prompts.Message(u"参数读取完成！"_s); },
        [&] { prompts.Question(u"是否退出程序？"_s); },
        [&] { prompts.WarningQuestion(u"是否需要将模块恢复出厂设置！"_s); },
        [&] { prompts.Input(u"请输入新的身份地址"_s); },
        [&] { prompts.OpenFile(u"打开"_s, filter, file.fileName()); },
        [&] { prompts.SaveFile(u"另存为"_s, filter, file.fileName()); },
    };
    for (const auto& open : boxes) {
        TextWalk walk;
        // The answerer is called with each box while it is open; it reads the box and then rejects
        // it, which lets the call in open return.
        BoxAnswerer answerer([&walk](QWidget* box) {
            // A file dialog lists its folder in the background.
            if (const auto* files = box->findChild<QAbstractItemView*>(u"treeView"_s)) {
                EXPECT_TRUE(QTest::qWaitFor(
                    [files] { return files->model()->rowCount(files->rootIndex()) > 0; }));
            }
            walk.AddWindow(*box);
            static_cast<QDialog*>(box)->reject();
        });
        open();
        // More than two texts shows the box was read; the answerer's title names the box in the
        // failure message.
        EXPECT_GT(walk.texts.size(), 2) << answerer.title.toStdString();
        walk.ExpectNoStockEnglish();
    }
}

} // namespace
} // namespace mv47::test
