// The menus and toolbars of the main window.
#include "core/Language.h"
#include "main/AppIcons.h"
#include "main/FastLinkSwitch.h"
#include "main/MainTexts.h"
#include "main/MainWindow.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

namespace mv47 {

namespace {

// A caption with its access key, the way Chinese menus show it: "文件(&F)" reads 文件(F), and
// Alt+F opens it. English captions mark the key's letter in the word ("&File") when they have it.
QString WithKey(const QString& caption, char key) {
    // English captions get the '&' before the first case-insensitive match of the key letter.
    // "File" with 'F' gives "&File", "Exit" with 'X' gives "E&xit", and "语言 / Language" with 'L'
    // gives "语言 / &Language".
    if (CurrentLanguage() == Language::English) {
        if (const qsizetype at = caption.indexOf(QLatin1Char(key), 0, Qt::CaseInsensitive); at >= 0)
            return QString(caption).insert(at, QLatin1Char('&'));
    }
    // Chinese captions, and English ones without the letter, get the key appended: 文件 with 'F'
    // gives "文件(&F)".
    return caption + QStringLiteral("(&") + QLatin1Char(key) + QLatin1Char(')');
}

// The object name lets other code look the entry up, as BuildToolbars does with findChild. The
// default empty sequence leaves the entry without a shortcut.
QAction* AddEntry(QMenu* menu, const QString& name, const QString& text,
                  const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// Separators are named as well, so every item the menus hold can be found by name.
void AddSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

// A drop-down on the menu bar or a submenu; the menu and its entry carry the name.
template <class Parent> QMenu* AddMenu(Parent* parent, const QString& name, const QString& text) {
    QMenu* menu = parent->addMenu(text);
    menu->setObjectName(name);
    // Naming the menuAction too lets a search for QAction find the bar's entry under the same name
    // as the menu.
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // page(name) returns a handler bound to one child name, captured by value, so each entry shows
    // its own window through ShowChild.
    const auto page = [this](const QString& name) { return [this, name] { ShowChild(name); }; };

    QMenu* file = AddMenu(bar, QStringLiteral("sFile"), WithKey(MainTexts::FileMenu, 'F'));
    QAction* newFile = AddEntry(file, QStringLiteral("sNewFile"), WithKey(MainTexts::NewFile, 'N'),
                                QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* openFile =
        AddEntry(file, QStringLiteral("sOpenFile"), WithKey(MainTexts::OpenFile, 'O'),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* saveFile =
        AddEntry(file, QStringLiteral("sSaveFile"), WithKey(MainTexts::SaveFile, 'S'),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveFileAs = AddEntry(file, QStringLiteral("sSaveAsFile"),
                                   WithKey(MainTexts::SaveFileAs, 'A'), QKeySequence(Qt::Key_F4));
    AddSeparator(file, QStringLiteral("sA6"));
    QAction* connectModule =
        AddEntry(file, QStringLiteral("sConnect"), WithKey(MainTexts::ConnectModule, 'C'),
                 QKeySequence(Qt::CTRL | Qt::Key_L));
    QAction* reread = AddEntry(file, QStringLiteral("sReread"),
                               WithKey(MainTexts::RereadParameters, 'R'), QKeySequence(Qt::Key_F5));
    connect(connectModule, &QAction::triggered, this, &MainWindow::ConnectModule);
    connect(reread, &QAction::triggered, this, &MainWindow::RereadParameters);
    AddSeparator(file, QStringLiteral("sA1"));
    QAction* setAll = AddEntry(file, QStringLiteral("sSetAll"), WithKey(MainTexts::SetAll, 'L'),
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    // 批量配置… has no shortcut, only its access key P inside the open 文件 menu.
    connect(AddEntry(file, QStringLiteral("sProvision"), WithKey(MainTexts::Provisioning, 'P')),
            &QAction::triggered, this, page(ChildName::Provisioning));
    AddSeparator(file, QStringLiteral("aA2"));
    QAction* exit = AddEntry(file, QStringLiteral("sExit"), WithKey(MainTexts::Exit, 'X'),
                             QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(newFile, &QAction::triggered, this, &MainWindow::NewFile);
    connect(openFile, &QAction::triggered, this, &MainWindow::OpenFile);
    // The bool that SaveFile returns is dropped by the connection, so the menu does not learn
    // whether the file was written.
    connect(saveFile, &QAction::triggered, this, &MainWindow::SaveFile);
    connect(saveFileAs, &QAction::triggered, this, &MainWindow::SaveFileAs);
    connect(setAll, &QAction::triggered, this, &MainWindow::SetAll);
    // 退出 goes to Quit, which skips the exit question that closing the window frame asks.
    connect(exit, &QAction::triggered, this, &MainWindow::Quit);

    // Alt+S on the bar opens 设置, while the S of 保存 works only inside the open 文件 menu.
    QMenu* set = AddMenu(bar, QStringLiteral("sSet"), WithKey(MainTexts::SetMenu, 'S'));
    connect(AddEntry(set, QStringLiteral("sParSur"), WithKey(MainTexts::Overview, 'V'),
                     QKeySequence(Qt::CTRL | Qt::Key_1)),
            &QAction::triggered, this, &MainWindow::ShowOverview);
    AddSeparator(set, QStringLiteral("sA3"));
    connect(AddEntry(set, QStringLiteral("sSetWizard"), WithKey(MainTexts::SetupWizard, 'W'),
                     QKeySequence(Qt::CTRL | Qt::Key_2)),
            &QAction::triggered, this, page(ChildName::SetupWizard));
    AddSeparator(set, QStringLiteral("sA4"));
    QMenu* appSet = AddMenu(set, QStringLiteral("sAppSet"), WithKey(MainTexts::AppSetMenu, 'P'));
    connect(AddEntry(appSet, QStringLiteral("sSerial"), WithKey(MainTexts::SerialAddressMode, 'M'),
                     QKeySequence(Qt::CTRL | Qt::Key_3)),
            &QAction::triggered, this, page(ChildName::AddressMode));
    connect(AddEntry(appSet, QStringLiteral("sBasic"), WithKey(MainTexts::BasicApplication, 'B'),
                     QKeySequence(Qt::CTRL | Qt::Key_4)),
            &QAction::triggered, this, page(ChildName::BasicApplication));
    QMenu* channel = AddMenu(set, QStringLiteral("sChannel"), WithKey(MainTexts::ChannelMenu, 'C'));
    connect(AddEntry(channel, QStringLiteral("sSerialChannel"),
                     WithKey(MainTexts::SerialChannel, 'S'), QKeySequence(Qt::CTRL | Qt::Key_5)),
            &QAction::triggered, this, page(ChildName::SerialChannel));
    connect(AddEntry(channel, QStringLiteral("sGPRSChannel"), WithKey(MainTexts::GprsChannel, 'G'),
                     QKeySequence(Qt::CTRL | Qt::Key_6)),
            &QAction::triggered, this, page(ChildName::GprsChannel));
    connect(AddEntry(channel, QStringLiteral("sSMSChannel"), WithKey(MainTexts::SmsChannel, 'M'),
                     QKeySequence(Qt::CTRL | Qt::Key_7)),
            &QAction::triggered, this, page(ChildName::SmsChannel));
    AddSeparator(set, QStringLiteral("sA5"));
    connect(AddEntry(set, QStringLiteral("sTest"), WithKey(MainTexts::TestConsole, 'T'),
                     QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, page(ChildName::TestConsole));
    AddSeparator(set, QStringLiteral("sA8"));
    // The switch is parented to the window and keeps the entry and the status bar by reference. It
    // sets the entry's first check from the saved pace.
    new FastLinkSwitch(
        services_.link,
        *AddEntry(set, QStringLiteral("sFastLink"), WithKey(MainTexts::FastLink, 'Q')),
        *statusBar(), this);

    windowMenu_ = AddMenu(bar, QStringLiteral("sWindows"), WithKey(MainTexts::WindowsMenu, 'W'));
    // Rebuilt each time it is about to open, so it lists exactly the child windows present at that
    // moment.
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::RebuildWindowMenu);

    QMenu* language =
        AddMenu(bar, QStringLiteral("sLanguage"), WithKey(MainTexts::LanguageMenu, 'L'));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto* languages = new QActionGroup(language);
    // A remembered choice is checked even when this run still shows the other language. With
    // nothing remembered, the language in use is checked.
    const Language chosen = RememberedLanguage().value_or(CurrentLanguage());
    const struct {
        Language language;
        const char* name;
        // A reference is enough because the MainTexts captions are inline globals that outlive
        // this array.
        const QString& caption;
    } entries[] = {{Language::Chinese, "sChinese", MainTexts::ChineseEntry},
                   {Language::English, "sEnglish", MainTexts::EnglishEntry}};
    for (const auto& entry : entries) {
        QAction* action = AddEntry(language, QLatin1String(entry.name), entry.caption);
        action->setCheckable(true);
        action->setChecked(entry.language == chosen);
        languages->addAction(action);
        // Only the choice is stored and a message shown; the running interface keeps its language
        // until the next start.
        connect(action, &QAction::triggered, this, [this, choice = entry.language] {
            RememberLanguage(choice);
            services_.prompts.Message(MainTexts::LanguageAtNextStart);
        });
    }

    // 恢复出厂 and 关于 sit on the bar itself as plain actions, with no drop-down.
    QAction* reset = bar->addAction(WithKey(MainTexts::FactoryReset, 'R'));
    reset->setObjectName(QStringLiteral("mReSet"));
    connect(reset, &QAction::triggered, this, &MainWindow::FactoryReset);
    QAction* about = bar->addAction(WithKey(MainTexts::About, 'A'));
    about->setObjectName(QStringLiteral("sAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::BuildToolbars() {
    struct Button {
        QString text;
        QString icon;
        QString menuEntry; // the entry whose handler the button runs
    };
    const auto build = [this](const QString& name, std::initializer_list<Button> buttons) {
        QToolBar* toolbar = addToolBar(name);
        toolbar->setObjectName(name);
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolbar->setMovable(false);
        int index = 0;
        for (const Button& button : buttons) {
            // BuildMenus must run first, since each button finds its menu entry by object name.
            QAction* entry = findChild<QAction*>(button.menuEntry);
            QAction* action = toolbar->addAction(ToolIcon(button.icon), button.text);
            // Names run Toolbar1Button1, Toolbar1Button2 and so on, counted from 1 within each
            // toolbar.
            action->setObjectName(QStringLiteral("%1Button%2").arg(name).arg(++index));
            // Triggering the entry runs whatever is connected to it, so button and menu share one
            // handler. Toolbar2's first button reaches ShowOverview through sParSur.
            connect(action, &QAction::triggered, entry, &QAction::trigger);
        }
    };
    build(
        QStringLiteral("Toolbar1"),
        {{MainTexts::NewFile, QStringLiteral("document-new.svg"), QStringLiteral("sNewFile")},
         {MainTexts::OpenFile, QStringLiteral("document-open.svg"), QStringLiteral("sOpenFile")},
         {MainTexts::SaveFile, QStringLiteral("document-save.svg"), QStringLiteral("sSaveFile")}});
    // Puts Toolbar2 on its own row below Toolbar1.
    addToolBarBreak();
    build(QStringLiteral("Toolbar2"),
          {{MainTexts::Overview, QStringLiteral("overview.svg"), QStringLiteral("sParSur")},
           {MainTexts::AddressModeButton, QStringLiteral("address-mode.svg"),
            QStringLiteral("sSerial")},
           {MainTexts::BasicApplication, QStringLiteral("basic-application.svg"),
            QStringLiteral("sBasic")},
           {MainTexts::SerialChannel, QStringLiteral("serial-channel.svg"),
            QStringLiteral("sSerialChannel")},
           {MainTexts::GprsChannel, QStringLiteral("gprs-channel.svg"),
            QStringLiteral("sGPRSChannel")},
           {MainTexts::SmsChannel, QStringLiteral("sms-channel.svg"),
            QStringLiteral("sSMSChannel")}});
}

void MainWindow::RebuildWindowMenu() {
    windowMenu_->clear();
    // clear removes the entries, but the group from the last rebuild is a child of the menu and
    // would pile up, so it is deleted here.
    qDeleteAll(windowMenu_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    connect(AddEntry(windowMenu_, QStringLiteral("sJournal"), WithKey(MainTexts::Journal, 'J')),
            &QAction::triggered, this, [this] { ShowChild(ChildName::Journal); });
    AddSeparator(windowMenu_, QStringLiteral("sA7"));
    // A new exclusive group each time, so only the active window's entry shows a check.
    auto* group = new QActionGroup(windowMenu_);
    const QMdiSubWindow* active = mdiArea_->activeSubWindow();
    for (QMdiSubWindow* frame : mdiArea_->subWindowList()) {
        // Frames that are kept but hidden are left out of the list.
        if (frame->isHidden())
            continue;
        QAction* action = windowMenu_->addAction(frame->windowTitle());
        action->setCheckable(true);
        action->setChecked(frame == active);
        group->addAction(action);
        connect(action, &QAction::triggered, mdiArea_,
                [this, frame = QPointer<QMdiSubWindow>(frame)] {
                    if (frame)
                        mdiArea_->setActiveSubWindow(frame);
                });
    }
}

} // namespace mv47
