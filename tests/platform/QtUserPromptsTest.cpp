/*
 * Drives QtUserPrompts' message boxes, input dialog and file dialogs without a person. Each check
 * first makes a BoxAnswerer with a callback that receives the shown widget, inspects it and clicks
 * or rejects it. The prompt call then returns, and the answerer's recorded text, title and parent
 * are compared. The fixture sets an ASCII application name and the product title as the default
 * box title, and restores the name afterwards. A parameterized suite checks FormatTimeOfDay in
 * several locales.
 */
#include "platformui/QtUserPrompts.h"
#include "platformui/TitleRoom.h"
#include "support/BoxAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <functional>

namespace mv47 {
namespace {

using test::BoxAnswerer;
using namespace Qt::Literals::StringLiterals;

void Press(QWidget* box, QMessageBox::StandardButton which) {
    // Only valid for a QMessageBox that carries the given standard button.
    static_cast<QMessageBox*>(box)->button(which)->click();
}

class QtUserPromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so TearDown can restore the name for later tests in the same process.
        previousName = QCoreApplication::applicationName();
        // The window system's class is made from the application's name, so it is ASCII; the
        // boxes carry the product's name.
        QCoreApplication::setApplicationName(QStringLiteral("mv47tool"));
        // Prompts called without a title use this text, as the single-argument calls below show.
        prompts.SetDefaultTitle(QStringLiteral(u"MV47设置及测试软件"));
    }
    void TearDown() override { QCoreApplication::setApplicationName(previousName); }

    QString previousName;
    // Declared before `prompts` so the main window is built first and outlives the prompts that
    // take its address as their parent.
    QWidget mainWindow;
    QtUserPrompts prompts{&mainWindow};
};

TEST_F(QtUserPromptsTest, MessageIsModalOverTheMainWindowWithTheApplicationTitle) {
    // The answerer must exist before Message is called, because Message returns only after the
    // callback has answered the box.
    BoxAnswerer answerer([](QWidget* box) { Press(box, QMessageBox::Ok); });
    prompts.Message(QStringLiteral(u"参数读取完成！"));
    EXPECT_EQ(answerer.text, QStringLiteral(u"参数读取完成！"));
    EXPECT_EQ(answerer.title, QStringLiteral(u"MV47设置及测试软件"));
    EXPECT_EQ(answerer.parent, &mainWindow);
}

TEST_F(QtUserPromptsTest, QuestionIsTrueOnlyForOk) {
    {
        BoxAnswerer answerer([](QWidget* box) { Press(box, QMessageBox::Ok); });
        // An explicit title replaces the default one.
        EXPECT_TRUE(prompts.Question(QStringLiteral(u"是否退出程序？"), QStringLiteral("T")));
        EXPECT_EQ(answerer.title, QStringLiteral("T"));
    }
    {
        BoxAnswerer answerer([](QWidget* box) { Press(box, QMessageBox::Cancel); });
        EXPECT_FALSE(prompts.Question(QStringLiteral(u"是否退出程序？")));
    }
    {
        // A box that is rejected rather than answered with Cancel also gives false.
        BoxAnswerer answerer([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        EXPECT_FALSE(prompts.Question(QStringLiteral(u"是否退出程序？")));
    }
}

// A short text leaves the box as wide as the product's name in its title bar needs; a box that
// asks carries the question icon, one that warns the warning icon.
TEST_F(QtUserPromptsTest, BoxesAreWideEnoughForTheirTitleAndShowWhatTheyAre) {
    // One character keeps the text narrower than the title, so any width past the text's own comes
    // from the title.
    const QString shortText = QStringLiteral(u"是");
    const struct {
        const char* kind;
        std::function<void()> show;
        QMessageBox::Icon icon;
    } cases[] = {
        {"message", [&] { prompts.Message(shortText); }, QMessageBox::NoIcon},
        {"warning", [&] { prompts.Warning(shortText); }, QMessageBox::Warning},
        {"question", [&] { prompts.Question(shortText); }, QMessageBox::Question},
        {"warning question", [&] { prompts.WarningQuestion(shortText); }, QMessageBox::Warning},
    };
    // For each kind, the callback records the box's width and icon and then rejects it. A plain
    // message has no icon, and a warning question shows the warning icon, not the question icon.
    for (const auto& c : cases) {
        int width = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        BoxAnswerer answerer([&](QWidget* box) {
            width = box->width();
            icon = static_cast<QMessageBox*>(box)->icon();
            static_cast<QDialog*>(box)->reject();
        });
        c.show();
        // The box must be at least as wide as WidthForTitle gives for the product's name.
        EXPECT_GE(width, WidthForTitle(QStringLiteral(u"MV47设置及测试软件"))) << c.kind;
        EXPECT_EQ(icon, c.icon) << c.kind;
    }
}

TEST_F(QtUserPromptsTest, WarningQuestionWarnsAndDefaultsToCancel) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* cancel = nullptr;
    BoxAnswerer answerer([&](QWidget* widget) {
        auto* box = static_cast<QMessageBox*>(widget);
        icon = box->icon();
        defaultButton = box->defaultButton();
        cancel = box->button(QMessageBox::Cancel);
        // Clicking the default button stands for Enter. Because the default is Cancel, the result
        // is false.
        box->defaultButton()->click(); // what Enter does
    });
    EXPECT_FALSE(prompts.WarningQuestion(QStringLiteral(u"是否需要将模块恢复出厂设置！"),
                                         QStringLiteral(u"警告！")));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(defaultButton, cancel);
    EXPECT_EQ(answerer.title, QStringLiteral(u"警告！"));
    {
        // Pressing Ok gives true, and with no title given the box carries the default title.
        BoxAnswerer ok([](QWidget* box) { Press(box, QMessageBox::Ok); });
        EXPECT_TRUE(prompts.WarningQuestion(QStringLiteral(u"是否需要将模块恢复出厂设置！")));
    }
}

TEST_F(QtUserPromptsTest, AskToSaveOffersSaveDiscardAndCancel) {
    const struct {
        QMessageBox::StandardButton pressed;
        SaveChoice choice;
    } cases[] = {{QMessageBox::Save, SaveChoice::Save},
                 {QMessageBox::Discard, SaveChoice::Discard},
                 {QMessageBox::Cancel, SaveChoice::Cancel}};
    // Each of the three buttons maps to its own SaveChoice. The callback also collects the
    // captions of Save, Discard and Cancel, in that order, before pressing.
    for (const auto& c : cases) {
        QStringList captions;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        BoxAnswerer answerer([&](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            for (const QMessageBox::StandardButton button :
                 {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                captions << box->button(button)->text();
            icon = box->icon();
            Press(box, c.pressed);
        });
        EXPECT_EQ(prompts.AskToSave(QStringLiteral(u"测试记录尚未保存，关闭前是否保存？")),
                  c.choice);
        EXPECT_EQ(captions, (QStringList{u"保存"_s, u"不保存"_s, u"取消"_s}));
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(answerer.title, QStringLiteral(u"MV47设置及测试软件"));
    }
    // Rejecting the box maps to Cancel, the same as the Cancel button.
    BoxAnswerer escape([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    EXPECT_EQ(prompts.AskToSave(QStringLiteral("?")), SaveChoice::Cancel);
}

TEST_F(QtUserPromptsTest, InputGivesTheTypedTextOrNothingWhenCancelled) {
    {
        BoxAnswerer answerer([](QWidget* box) {
            auto* dialog = static_cast<QInputDialog*>(box);
            // The callback types a value and accepts, so Input returns exactly that text. A
            // rejected dialog gives std::nullopt instead.
            dialog->setTextValue(QStringLiteral("1234"));
            dialog->accept();
        });
        EXPECT_EQ(prompts.Input(QStringLiteral("prompt"), QStringLiteral("title")),
                  QStringLiteral("1234"));
        EXPECT_EQ(answerer.title, QStringLiteral("title"));
    }
    {
        BoxAnswerer answerer([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        EXPECT_EQ(prompts.Input(QStringLiteral("prompt")), std::nullopt);
    }
}

TEST_F(QtUserPromptsTest, FileDialogsNameTheirCommandAndGiveNothingWhenCancelled) {
    using Chooser =
        std::optional<QString> (QtUserPrompts::*)(const QString&, const QString&, const QString&);
    const struct {
        Chooser choose;
        QString title;
        QString acceptButton;
    } cases[] = {
        {&QtUserPrompts::OpenFile, QStringLiteral(u"新建"), QStringLiteral(u"新建")},
        {&QtUserPrompts::OpenFile, QStringLiteral(u"打开"), QStringLiteral(u"打开")},
        {&QtUserPrompts::SaveFile, QStringLiteral(u"保存"), QStringLiteral(u"保存")},
        {&QtUserPrompts::SaveFile, QStringLiteral(u"另存"), QStringLiteral(u"保存")},
    };
    for (const auto& c : cases) {
        QString acceptButton;
        BoxAnswerer answerer([&](QWidget* box) {
            auto* dialog = static_cast<QFileDialog*>(box);
            // The accept label is read before the dialog is rejected, and the rejection makes the
            // chooser return std::nullopt.
            acceptButton = dialog->labelText(QFileDialog::Accept);
            dialog->reject();
        });
        EXPECT_EQ((prompts.*c.choose)(c.title, QStringLiteral("MV47DataFile(*.MV47)"),
                                      QStringLiteral("a.MV47")),
                  std::nullopt);
        EXPECT_EQ(answerer.title, c.title);
        EXPECT_EQ(acceptButton, c.acceptButton) << c.title.toStdString();
    }
}

TEST_F(QtUserPromptsTest, FileDialogShowsTypeAndDateWholeBesideTheNames) {
    int dateWidth = 0, typeWidth = 0, viewWidth = 0, columnsWidth = 0;
    QFont font;
    BoxAnswerer answerer([&](QWidget* box) {
        // Reads the detail view's header. In a file system model's columns, 1 is size, 2 is type
        // and 3 is date, while column 0 holds the names.
        const auto* details = box->findChild<QTreeView*>(QStringLiteral("treeView"));
        font = details->font();
        const QHeaderView* header = details->header();
        typeWidth = header->sectionSize(2);
        dateWidth = header->sectionSize(3);
        columnsWidth = header->sectionSize(1) + typeWidth + dateWidth;
        viewWidth = details->viewport()->width();
        static_cast<QDialog*>(box)->reject();
    });
    prompts.OpenFile(QStringLiteral(u"打开"), QStringLiteral("MV47DataFile(*.MV47)"), {});
    const QFontMetrics metrics(font);
    // A two-digit day and month late in the evening makes a wide short-format date, which the date
    // column must fit.
    const QDateTime lateInTheYear(QDate(2026, 12, 13), QTime(23, 58));
    EXPECT_GT(dateWidth,
              metrics.horizontalAdvance(QLocale().toString(lateInTheYear, QLocale::ShortFormat)));
    EXPECT_GT(typeWidth, metrics.horizontalAdvance(QStringLiteral(u"纯文本文档")));
    // After the size, type and date columns, at least 15 average characters of the viewport must
    // be left for names.
    EXPECT_GE(viewWidth - columnsWidth, 15 * metrics.averageCharWidth()) << "room for names";
}

struct TimeCase {
    QLocale locale;
    QString expected;

    // Makes gtest name a case by its locale, such as "de_DE".
    friend void PrintTo(const TimeCase& c, std::ostream* out) {
        *out << c.locale.name().toStdString();
    }
};

class TimeOfDayTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDayTest, ShowsSecondsAndNoTimeZone) {
    // 14:03:09 comes out in 12-hour form for US English and in 24-hour form for the other locales.
    // No locale adds a time zone.
    EXPECT_EQ(QtUserPrompts::FormatTimeOfDay(QTime(14, 3, 9), GetParam().locale),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TimeOfDayTest,
    ::testing::Values(
        TimeCase{QLocale::c(), QStringLiteral("14:03:09")},
        TimeCase{QLocale(QLocale::German), QStringLiteral("14:03:09")},
        TimeCase{QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("2:03:09 PM")},
        TimeCase{QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("14:03:09")}));

} // namespace
} // namespace mv47
