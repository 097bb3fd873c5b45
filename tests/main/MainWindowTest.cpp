/*
 * Drives a MainWindow built by MainRig through its menus, toolbars, status panels and child
 * windows, and checks both what the user sees and what each entry sets off. Actions are found by
 * object name and fired with trigger(), and child pages are registered on Children() before their
 * entries open anything. Timer-driven behaviour is stepped with rig.clock, and prompts are
 * answered ahead of time through rig.prompts.questionAnswers. Closes that post deletions are
 * finished with RunDeferredDeletes before the test checks what survived.
 */
#include "MainRig.h"
#include "core/Language.h"
#include "core/StoreSlots.h"
#include "link/LinkPaceSetting.h"
#include "main/AppIcons.h"
#include "main/MainTexts.h"
#include "main/MakerInfo.h"
#include "main/OverviewPage.h"
#include "main/PageScroller.h"
#include "protocol/ParamText.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "name:text:shortcut" per entry, "-name" per separator, "name>" followed by the entries of a
// submenu and "<".
QStringList Describe(const QMenu* menu) {
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QLatin1Char('-') + action->objectName();
        } else if (action->menu()) {
            lines << action->objectName() + QLatin1Char(':') + action->text() + QLatin1Char('>');
            // Recurses so that a submenu's entries follow its own line and are closed by "<",
            // keeping the nesting visible in one flat list; for example, the sAppSet line is
            // followed by sSerial, then sBasic, then "<".
            lines << Describe(action->menu());
            lines << QStringLiteral("<");
        } else {
            // The shortcut goes through QKeySequence::toString, so an entry without one ends in a
            // bare colon, as sProvision does.
            lines << action->objectName() + QLatin1Char(':') + action->text() + QLatin1Char(':') +
                         action->shortcut().toString();
        }
    }
    return lines;
}

// Only create is set on the recipe, and the other members keep their defaults; each call makes a
// new bare page whose title is what the Window menu later lists.
ChildWindows::Recipe TitledPage(const QString& title) {
    ChildWindows::Recipe recipe;
    recipe.create = [title] {
        auto* page = new QWidget;
        page->setWindowTitle(title);
        return page;
    };
    return recipe;
}

// Collects the action texts in toolbar order, so a whole row can be compared at once.
QStringList Texts(const QToolBar* toolbar) {
    QStringList texts;
    for (const QAction* action : toolbar->actions())
        texts << action->text();
    return texts;
}

} // namespace

// A desktop theme that has an icon of every name a toolbar could ask for, all alike.
class EveryIconTheme {
public:
    // Saves the current search paths and theme name first so the destructor can put them back. It
    // then writes an index.theme with one fixed 24-pixel actions folder and one green square PNG
    // for every listed name.
    EveryIconTheme() : searchPaths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
        const QString folder = dir_.filePath(u"every/24x24/actions"_s);
        QDir().mkpath(folder);
        QFile index(dir_.filePath(u"every/index.theme"_s));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=every\nDirectories=24x24/actions\n\n"
                    "[24x24/actions]\nSize=24\nType=Fixed\n");
        index.close();
        QImage square(24, 24, QImage::Format_ARGB32);
        square.fill(Qt::green);
        for (const char* name : {"document-new", "document-open", "document-save",
                                 "document-properties", "preferences-system", "applications-system",
                                 "network-wired", "network-wireless", "mail-message-new"})
            square.save(folder + u'/' + QLatin1String(name) + u".png"_s);
        // With only the temporary folder on the search path and its theme selected, any themed
        // lookup of those names returns the green square.
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName(u"every"_s);
        // Kept so that a test can tell a themed picture from the window's own by comparing images.
        image = square;
    }
    // Restores the global icon settings so that later tests in the same process do not inherit the
    // temporary theme; the folder itself goes when dir_ is destroyed after this body.
    ~EveryIconTheme() {
        QIcon::setThemeName(name_);
        QIcon::setThemeSearchPaths(searchPaths_);
    }
    QImage image;

private:
    // Owns the theme folder on disk; it is created before the constructor body runs, so the body
    // can already write into it.
    QTemporaryDir dir_;
    QStringList searchPaths_;
    QString name_;
};

TEST(MainWindow, ToolbarPicturesAreTheToolsOwnWhateverTheTheme) {
    EveryIconTheme theme;
    ASSERT_TRUE(QIcon::hasThemeIcon(u"preferences-system"_s));
    MainRig rig;
    int buttons = 0;
    for (const QToolBar* toolbar : rig.window.findChildren<QToolBar*>()) {
        for (const QAction* action : toolbar->actions()) {
            const QImage shown = action->icon().pixmap(24, 24).toImage();
            EXPECT_FALSE(shown.isNull()) << action->text().toStdString();
            // Each toolbar picture must differ from the theme's green square, which shows the
            // window does not take its pictures from the desktop theme.
            EXPECT_NE(shown.convertToFormat(QImage::Format_ARGB32), theme.image)
                << action->text().toStdString();
            ++buttons;
        }
    }
    // Nine is Toolbar1's 3 buttons plus Toolbar2's 6, so every toolbar button was looked at.
    EXPECT_EQ(buttons, 9);
}

// The empty main window says how to connect, and only while no window is on screen.
TEST(MainWindow, AnEmptyAreaSaysHowToConnect) {
    MainRig rig;
    rig.window.show();
    // processEvents lets the show and the layout settle before visibility is read.
    QCoreApplication::processEvents();
    const auto* hint = rig.window.findChild<QLabel*>(u"EmptyAreaHint"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(u"文件 → 连接模块…（Ctrl+L）"_s))
        << hint->text().toStdString();

    // Opening any child must hide the hint, and closing every subwindow must bring it back.
    rig.window.ShowOverview();
    QCoreApplication::processEvents();
    EXPECT_FALSE(hint->isVisible());
    rig.window.findChild<QMdiArea*>()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hint->isVisible());
}

TEST(MainWindow, LoadsWithCaptionIconAndStatusPanels) {
    MainRig rig;
    EXPECT_EQ(rig.window.objectName(), QStringLiteral("MDIForm1"));
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral(u"QM52T0200 MV47设置及测试软件"));
    EXPECT_FALSE(rig.window.windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(rig.window.PanelText(1), QStringLiteral(u"未连接"));
    EXPECT_EQ(rig.window.PanelText(2), QStringLiteral(u"参数来源："));
    // Panel 3 joins the maker name and the web address with two spaces and puts parentheses around
    // the address.
    EXPECT_EQ(rig.window.PanelText(3), MakerInfo::CompanyName + QStringLiteral("  ( ") +
                                           MakerInfo::WebAddress + QStringLiteral(" )"));
    rig.window.SetPanelText(1, QStringLiteral(u"已连接 COM1 9600,N,8,1"));
    // There is no panel 4: writing to it changes nothing, and reading it gives an empty string.
    rig.window.SetPanelText(4, QStringLiteral("nowhere"));
    EXPECT_EQ(rig.window.PanelText(1), QStringLiteral(u"已连接 COM1 9600,N,8,1"));
    EXPECT_EQ(rig.window.PanelText(4), QString());
}

TEST(MainWindow, MenusCarryEveryEntryNameSeparatorAndShortcut) {
    MainRig rig;
    QStringList bar;
    for (const QAction* action : rig.window.menuBar()->actions())
        bar << action->objectName() + QLatin1Char(':') + action->text() +
                   (action->menu() ? QStringLiteral(">") : QString());
    // Every caption carries its access key, the way Chinese menus show it.
    EXPECT_EQ(bar, QStringList({u"sFile:文件(&F)>"_s, u"sSet:设置(&S)>"_s, u"sWindows:窗口(&W)>"_s,
                                u"sLanguage:语言 / Language(&L)>"_s, u"mReSet:恢复出厂(&R)"_s,
                                u"sAbout:关于(&A)"_s}));

    // Separators are checked by name (sA6, sA1, aA2) so that their positions are pinned, and
    // sProvision is expected with no shortcut.
    EXPECT_EQ(
        Describe(rig.window.findChild<QMenu*>(QStringLiteral("sFile"))),
        QStringList({u"sNewFile:新建(&N):Ctrl+N"_s, u"sOpenFile:打开(&O):Ctrl+O"_s,
                     u"sSaveFile:保存(&S):Ctrl+S"_s, u"sSaveAsFile:另存为(&A):F4"_s, u"-sA6"_s,
                     u"sConnect:连接模块…(&C):Ctrl+L"_s, u"sReread:重新读取参数(&R):F5"_s,
                     u"-sA1"_s, u"sSetAll:全部设置(&L):Ctrl+A"_s, u"sProvision:批量配置…(&P):"_s,
                     u"-aA2"_s, u"sExit:退出(&X):Ctrl+X"_s}));
    // Each page and the console open from the keyboard too.
    EXPECT_EQ(Describe(rig.window.findChild<QMenu*>(QStringLiteral("sSet"))),
              QStringList(
                  {u"sParSur:参数概况(&V):Ctrl+1"_s, u"-sA3"_s, u"sSetWizard:设置向导(&W):Ctrl+2"_s,
                   u"-sA4"_s, u"sAppSet:应用设置(&P)>"_s, u"sSerial:串口地址模式(&M):Ctrl+3"_s,
                   u"sBasic:基本应用(&B):Ctrl+4"_s, u"<"_s, u"sChannel:信道设置(&C)>"_s,
                   u"sSerialChannel:串口信道(&S):Ctrl+5"_s, u"sGPRSChannel:GPRS信道(&G):Ctrl+6"_s,
                   u"sSMSChannel:短信信道(&M):Ctrl+7"_s, u"<"_s, u"-sA5"_s,
                   u"sTest:测试界面(&T):Ctrl+T"_s, u"-sA8"_s, u"sFastLink:快速通信(&Q):"_s}));
}

TEST(MainWindow, FastLinkIsSwitchedInTheMenuShownWhileOnAndRememberedPerUser) {
    {
        MainRig rig;
        QAction* entry = rig.Action(u"sFastLink"_s);
        auto* note = rig.window.findChild<QLabel*>(u"FastLinkPanel"_s);
        ASSERT_TRUE(entry && note);
        rig.window.show();
        EXPECT_TRUE(entry->isCheckable());
        EXPECT_FALSE(entry->isChecked()); // the standard timing unless the user chose otherwise
        EXPECT_EQ(rig.link.Pace(), LinkPace::Standard);
        EXPECT_FALSE(note->isVisible());

        entry->trigger();
        EXPECT_EQ(rig.link.Pace(), LinkPace::Fast);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), u"快速通信"_s);
    }
    MainRig next;
    EXPECT_TRUE(next.Action(u"sFastLink"_s)->isChecked());
    EXPECT_EQ(next.link.Pace(), LinkPace::Fast);
    next.Trigger(u"sFastLink"_s);
    EXPECT_EQ(next.link.Pace(), LinkPace::Standard);
    // Switching off is stored too, and it leaves the stored choice back at Standard for any rig
    // made afterwards.
    EXPECT_EQ(LoadLinkPace(), LinkPace::Standard);
}

TEST(MainWindow, ToolbarsStackWithPicturesAndTexts) {
    MainRig rig;
    auto* toolbar1 = rig.window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    auto* toolbar2 = rig.window.findChild<QToolBar*>(QStringLiteral("Toolbar2"));
    ASSERT_TRUE(toolbar1 && toolbar2);
    EXPECT_EQ(Texts(toolbar1), QStringList({u"新建"_s, u"打开"_s, u"保存"_s}));
    EXPECT_EQ(Texts(toolbar2), QStringList({u"参数概况"_s, u"地址模式"_s, u"基本应用"_s,
                                            u"串口信道"_s, u"GPRS信道"_s, u"短信信道"_s}));
    EXPECT_EQ(rig.window.toolBarArea(toolbar1), Qt::TopToolBarArea);
    EXPECT_EQ(rig.window.toolBarArea(toolbar2), Qt::TopToolBarArea);
    EXPECT_TRUE(rig.window.toolBarBreak(toolbar2)); // Toolbar2 starts a line under Toolbar1
    for (const QToolBar* toolbar : {toolbar1, toolbar2}) {
        EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        for (const QAction* action : toolbar->actions()) {
            // Every button must have a picture at 24 x 24, whichever toolbar it sits on.
            const QPixmap picture = action->icon().pixmap(24, 24);
            EXPECT_FALSE(picture.isNull()) << action->text().toStdString();
        }
    }
}

TEST(MainWindow, MenuEntryAndToolbarButtonOpenTheSamePage) {
    MainRig rig;
    const struct {
        QString menuEntry;
        QString button;
        QString page;
    } cases[] = {
        {u"sParSur"_s, u"Toolbar2Button1"_s, ChildName::Overview},
        {u"sSerial"_s, u"Toolbar2Button2"_s, ChildName::AddressMode},
        {u"sBasic"_s, u"Toolbar2Button3"_s, ChildName::BasicApplication},
        {u"sSerialChannel"_s, u"Toolbar2Button4"_s, ChildName::SerialChannel},
        {u"sGPRSChannel"_s, u"Toolbar2Button5"_s, ChildName::GprsChannel},
        {u"sSMSChannel"_s, u"Toolbar2Button6"_s, ChildName::SmsChannel},
        {u"sSetWizard"_s, QString(), ChildName::SetupWizard},
        {u"sTest"_s, QString(), ChildName::TestConsole},
    };
    // First pass: each entry except the overview is triggered before its page is registered and
    // must create nothing. The overview is skipped because the window opens it without any
    // registration.
    for (const auto& c : cases) {
        if (c.page == ChildName::Overview)
            continue;
        // Until a page is registered its entries do nothing.
        rig.Trigger(c.menuEntry);
        EXPECT_EQ(rig.window.Children().Find(c.page), nullptr);
        // Registers a bare page with empty refresh and close settings, so the second pass can
        // compare the page by identity.
        rig.window.Children().Register(c.page, {[] { return new QWidget; }, {}, {}});
    }
    // Second pass: the menu entry and the toolbar button must each bring the same page to the
    // front, maximised; cases with an empty button are checked through the menu only.
    for (const auto& c : cases) {
        for (const QString& entry : {c.menuEntry, c.button}) {
            if (entry.isEmpty())
                continue;
            rig.Trigger(entry);
            const QMdiSubWindow* front = rig.window.findChild<QMdiArea*>()->activeSubWindow();
            ASSERT_NE(front, nullptr) << entry.toStdString();
            // The subwindow's widget is a PageScroller wrapped around the page, so PageIn unwraps
            // it before the comparison with Find.
            EXPECT_EQ(PageScroller::PageIn(front->widget()), rig.window.Children().Find(c.page))
                << entry.toStdString();
            EXPECT_TRUE(front->isMaximized()) << entry.toStdString();
        }
    }
}

TEST(MainWindow, FileEntriesAndSetAllRunTheirHooks) {
    MainRig rig;
    QStringList ran;
    MainWindow& window = rig.window;
    QObject::connect(&window, &MainWindow::NewFileRequested, [&] { ran << u"new"_s; });
    QObject::connect(&window, &MainWindow::OpenFileRequested, [&] { ran << u"open"_s; });
    // Save goes through a command set on the window rather than a signal, so the test installs one
    // that records the call and returns true.
    window.SetSaveCommand([&] {
        ran << u"save"_s;
        return true;
    });
    QObject::connect(&window, &MainWindow::SaveFileAsRequested, [&] { ran << u"saveAs"_s; });
    QObject::connect(&window, &MainWindow::SetAllRequested, [&] { ran << u"setAll"_s; });
    for (const char* name : {"sNewFile", "sOpenFile", "sSaveFile", "sSaveAsFile", "sSetAll",
                             "Toolbar1Button1", "Toolbar1Button2", "Toolbar1Button3"})
        rig.Trigger(QString::fromLatin1(name));
    // The three Toolbar1 buttons repeat new, open and save in that order, so they reach the same
    // hooks as the menu entries.
    EXPECT_EQ(ran, QStringList({u"new"_s, u"open"_s, u"save"_s, u"saveAs"_s, u"setAll"_s, u"new"_s,
                                u"open"_s, u"save"_s}));
}

TEST(MainWindow, StartUpHookRunsOnce100MsAfterLoad) {
    MainRig rig;
    int startUps = 0;
    QObject::connect(&rig.window, &MainWindow::StartUpDue, [&] { ++startUps; });
    // 99 ms is one short of the due time; the next 1 ms fires it, and 10000 ms more shows that it
    // never repeats.
    rig.clock.Advance(99);
    EXPECT_EQ(startUps, 0);
    rig.clock.Advance(1);
    EXPECT_EQ(startUps, 1);
    rig.clock.Advance(10000);
    EXPECT_EQ(startUps, 1);
}

TEST(MainWindow, ALanguageChosenInTheMenuIsRememberedForTheNextStart) {
    MainRig rig;
    auto* english = rig.window.findChild<QAction*>(QStringLiteral("sEnglish"));
    ASSERT_NE(english, nullptr);
    // Chinese is the checked choice on start.
    EXPECT_TRUE(rig.window.findChild<QAction*>(QStringLiteral("sChinese"))->isChecked());

    english->trigger();

    // RememberedLanguage reads the stored choice, so triggering the entry must have saved it at
    // once.
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_EQ(rig.prompts.Messages(), QStringList(u"界面语言将在下次启动本软件时更换。"_s));
    EXPECT_EQ(rig.window.menuBar()->actions().constFirst()->text(), u"文件(&F)"_s)
        << "the windows keep their language until the next start";
}

TEST(MainWindow, CtrlXEndsWithoutQuestion) {
    MainRig rig;
    rig.window.show();
    rig.window.activateWindow();
    // The key only reaches the window's shortcut once the window is active, so the test stops here
    // rather than send the key to nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    QTest::keyClick(&rig.window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(rig.quits, 1);
    // No prompt of any kind: unlike closing the window, this entry quits without asking.
    EXPECT_TRUE(rig.prompts.shown.empty());
}

TEST(MainWindow, CloseAsksAndCancelKeepsRunning) {
    MainRig rig;
    rig.window.show();
    // questionAnswers queues the reply the next question will get; false here refuses the close.
    rig.prompts.questionAnswers = {false};
    EXPECT_FALSE(rig.window.close());
    EXPECT_EQ(rig.prompts.Questions(), QStringList(u"是否退出程序？"_s));
    EXPECT_TRUE(rig.window.isVisible());
    EXPECT_EQ(rig.quits, 0);

    rig.prompts.questionAnswers = {true};
    EXPECT_TRUE(rig.window.close());
    EXPECT_EQ(rig.quits, 1);
}

TEST(MainWindow, OverviewOpenedTwiceIsTheSameWindowRefreshedAndCloseOnlyHidesIt) {
    MainRig rig;
    ReadParamText(rig.state.Params, Slot::ModuleVersion, u"V1"_s);
    rig.Trigger(u"sParSur"_s);
    auto* overview = rig.window.Overview();
    ASSERT_NE(overview, nullptr);
    auto* version = overview->findChild<QLineEdit*>(u"Text2"_s);
    EXPECT_EQ(version->text(), u"V1"_s);

    ReadParamText(rig.state.Params, Slot::ModuleVersion, u"V2"_s);
    rig.Trigger(u"sParSur"_s); // already in front: still refreshed
    EXPECT_EQ(version->text(), u"V2"_s);

    QMdiSubWindow* frame = rig.window.Children().SubWindowOf(ChildName::Overview);
    // close returns false because the overview frame only hides; after the deferred deletes run,
    // the page is still found.
    EXPECT_FALSE(frame->close());
    RunDeferredDeletes();
    ASSERT_NE(rig.window.Children().Find(ChildName::Overview), nullptr);
    EXPECT_TRUE(frame->isHidden());

    ReadParamText(rig.state.Params, Slot::ModuleVersion, u"V3"_s);
    // Reopened through the toolbar button, the overview is the same object, shown again, maximised
    // and refreshed to V3.
    rig.Trigger(u"Toolbar2Button1"_s);
    EXPECT_EQ(rig.window.Overview(), overview);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(version->text(), u"V3"_s);
}

// At its designed size (11880 x 9000 twips) the main window shows the overview with every row
// the settings can call for, each value whole, without a scroll bar.
TEST(MainWindow, OverviewWithEveryRowFitsTheDesignedSize) {
    MainRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    // The size is checked in pixels: 11880 / 15 = 792 and 9000 / 15 = 600.
    ASSERT_EQ(rig.window.size(), QSize(792, 600));
    // Each value is chosen to be long or to open conditional rows, and the inline notes name the
    // rows that a setting adds.
    const std::pair<int, QString> everyRow[] = {
        {Slot::ModuleVersion, u"MV4701"_s},
        {Slot::ApplicationMode, u"GPRS透明智能"_s}, // type, length, start and group maximum
        {Slot::AddressType, u"HEX"_s},
        {Slot::GroupMaximum, u"100"_s},
        {Slot::PassiveMode, u"开启"_s},
        {Slot::PassiveAddress, u"65535"_s},
        {Slot::SmsSecurity, u"开启"_s},
        {Slot::SmsIdContent, u"3132333435"_s},
        {Slot::ServerType, u"自建"_s}, // the seven server boxes
        {Slot::MainServerIp, u"192.168.100.100"_s},
        {Slot::MainDomain, u"gprs-centre.example-company.cn"_s},
        {Slot::BackupServerIp, u"192.168.100.101"_s},
        {Slot::BackupDomain, u"backup-centre.example-company.cn"_s},
    };
    for (const auto& [slot, text] : everyRow)
        ReadParamText(rig.state.Params, slot, text);
    rig.Trigger(u"sParSur"_s);
    // Layout requests are posted, so they are sent out before the scroll bars' visibility is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* scroller = qobject_cast<PageScroller*>(
        rig.window.Children().SubWindowOf(ChildName::Overview)->widget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    const auto* backupDomain = rig.window.Overview()->findChild<QLineEdit*>(u"Text31"_s);
    EXPECT_TRUE(backupDomain->isVisible());
    // The whole rectangle of the backup domain box, with its corner mapped into viewport
    // coordinates, must lie inside the viewport, not merely be visible.
    EXPECT_TRUE(scroller->viewport()->rect().contains(
        QRect(backupDomain->mapTo(scroller->viewport(), QPoint()), backupDomain->size())));
}

TEST(MainWindow, ActivatingAnotherChildRefreshesIt) {
    MainRig rig;
    int refreshes = 0;
    rig.window.Children().Register(ChildName::AddressMode,
                                   {[] { return new QWidget; }, [&](QWidget&) { ++refreshes; }});
    // Showing the page counts one refresh, and bringing the overview forward leaves the count
    // alone; reactivating the page through the MDI area counts a second.
    rig.window.Children().Show(ChildName::AddressMode);
    EXPECT_EQ(refreshes, 1);
    rig.window.ShowOverview();
    EXPECT_EQ(refreshes, 1);
    rig.window.findChild<QMdiArea*>()->setActiveSubWindow(
        rig.window.Children().SubWindowOf(ChildName::AddressMode));
    EXPECT_EQ(refreshes, 2);
}

TEST(MainWindow, WindowDestroyedOnCloseIsBuiltAfreshNextTime) {
    MainRig rig;
    int built = 0;
    rig.window.Children().Register(ChildName::TestConsole, {[&] {
                                                                ++built;
                                                                return new QWidget;
                                                            },
                                                            {},
                                                            ChildWindows::OnClose::Destroy});
    rig.Trigger(u"sTest"_s);
    QPointer<QWidget> first = rig.window.Children().Find(ChildName::TestConsole);
    ASSERT_TRUE(first);
    // With OnClose::Destroy the close is accepted, and the page is deleted once the deferred
    // deletes run, which the QPointer going null shows.
    EXPECT_TRUE(rig.window.Children().SubWindowOf(ChildName::TestConsole)->close());
    RunDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(rig.window.Children().Find(ChildName::TestConsole), nullptr);
    rig.Trigger(u"sTest"_s);
    // Built a second time, because nothing of the first page survives the close.
    EXPECT_EQ(built, 2);
    EXPECT_NE(rig.window.Children().Find(ChildName::TestConsole), nullptr);
}

TEST(MainWindow, WindowMenuListsTheOpenChildrenWithTheFrontOneChecked) {
    MainRig rig;
    rig.window.Children().Register(ChildName::AddressMode, TitledPage(u"应用设置——串口地址模式"_s));
    rig.window.Children().Register(ChildName::BasicApplication,
                                   TitledPage(u"应用设置——基本应用"_s));
    rig.window.ShowOverview();
    rig.window.Children().Show(ChildName::AddressMode);
    rig.window.Children().Show(ChildName::BasicApplication);
    // AddressMode was created but is now hidden, so the menu must leave it out.
    rig.window.Children().Hide(ChildName::AddressMode);

    auto* menu = rig.window.findChild<QMenu*>(u"sWindows"_s);
    emit menu->aboutToShow();
    QStringList listed;
    for (const QAction* action : menu->actions())
        listed << action->text() + (action->isChecked() ? u"*"_s : QString());
    // The menu starts with a fixed entry and a separator (empty text), then lists only the shown
    // children in the order they were opened, with the front one checked.
    EXPECT_EQ(listed,
              QStringList({u"操作记录(&J)"_s, QString(), u"参数概况"_s, u"应用设置——基本应用*"_s}));

    // Index 2 is the overview entry, and triggering it activates that subwindow.
    menu->actions()[2]->trigger();
    EXPECT_EQ(rig.window.findChild<QMdiArea*>()->activeSubWindow(),
              rig.window.Children().SubWindowOf(ChildName::Overview));
    emit menu->aboutToShow(); // rebuilt, not appended
    // Still four entries, not eight.
    EXPECT_EQ(menu->actions().size(), 4);
}

// One row of the factory reset table: whether the port is opened, the reply to the question, the
// expected notices and questions, the single frame written (empty for none) and whether a repower
// wait is left pending.
struct FactoryResetCase {
    const char* name;
    bool portOpen;
    bool answer;
    QStringList messages;
    QStringList questions;
    QByteArray sent;
    bool repowerPending;
};

class FactoryReset : public ::testing::TestWithParam<FactoryResetCase> {};

TEST_P(FactoryReset, AsksThenSendsTheResetCommand) {
    const FactoryResetCase& c = GetParam();
    MainRig rig;
    if (c.portOpen) {
        ASSERT_TRUE(rig.OpenPort());
    }
    // LinkTask is set beforehand so the test can show that the reset leaves it unchanged.
    rig.state.LinkTask = TaskCode::SerialChannelQuery;
    rig.prompts.questionAnswers = {c.answer};
    rig.Trigger(u"mReSet"_s);
    EXPECT_EQ(rig.prompts.Messages(), c.messages);
    EXPECT_EQ(rig.prompts.Questions(), c.questions);
    // The title and the warning style are checked only when a question was actually asked.
    if (!c.questions.isEmpty()) {
        EXPECT_EQ(rig.prompts.shown.front().title, u"警告！"_s);
        EXPECT_TRUE(rig.prompts.shown.front().warning) << "a warning, Cancel by default";
    }
    // An empty sent means nothing may be written; otherwise exactly one frame must be written.
    EXPECT_EQ(rig.port.Written(),
              c.sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{c.sent});
    EXPECT_EQ(rig.session.RepowerPending(), c.repowerPending);
    EXPECT_EQ(rig.state.LinkTask, TaskCode::SerialChannelQuery);
}

// PortClosed tells the user how to connect and asks nothing; Cancelled asks but writes nothing;
// Confirmed asks, writes the reset frame and leaves a repower pending. Each case is named after
// its name field.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FactoryReset,
    ::testing::Values(
        FactoryResetCase{"PortClosed",
                         false,
                         true,
                         {u"串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。"_s},
                         {},
                         {},
                         false},
        FactoryResetCase{
            "Cancelled", true, false, {}, {u"是否需要将模块恢复出厂设置！"_s}, {}, false},
        FactoryResetCase{"Confirmed",
                         true,
                         true,
                         {},
                         {u"是否需要将模块恢复出厂设置！"_s},
                         QByteArray::fromHex("4F3F2F1F5F6F000400002001"),
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, FactoryResetReachesTheModule) {
    MainRig rig;
    ASSERT_TRUE(rig.OpenPort());
    rig.Trigger(u"mReSet"_s);
    // Advancing 1000 ms lets the frame reach the rig's module and lets its answer come back.
    rig.clock.Advance(1000);
    EXPECT_EQ(rig.module.FactoryResetCount(), 1);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty()); // the answer shows nothing
}
