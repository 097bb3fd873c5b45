/*
 * Walks the tool's own windows the way a user would: choosing the port and connecting, opening
 * each settings page, the wizard, the test console and the standard boxes, and saving each widget
 * as a PNG. All waiting runs nested event loops (Pause, WaitUntil), so the tool keeps running
 * while the gallery polls. Modal boxes block inside the call that opens them, so Watched and
 * SaveModal start timers before that call, and those timers grab and dismiss the box from within
 * the box's own loop. Every check goes through Expect, which collects the names of missing windows
 * into failures_; a failed step returns early, but the later steps still run.
 */
#include "WindowGallery.h"

#include "link/IdentityTexts.h"
#include "linkui/ChangePortDialog.h"
#include "linkui/ConnectDialog.h"
#include "main/AboutBox.h"
#include "main/ChildWindows.h"
#include "main/MainWindow.h"
#include "main/WaitBox.h"
#include "platform/PortAddress.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace mv47::gallery {

namespace {

// SaveModal waits SettleMs / PollMs = 30 ticks of this interval before it saves a box.
constexpr int PollMs = 20;
// Long enough for a window to lay itself out and a file dialog to list its folder.
constexpr int SettleMs = 600;
// Upper bounds: 10 s for a window to appear, 60 s for the start-up read, 5 s for the console's
// echo.
constexpr int AppearMs = 10000;
constexpr int StartupReadMs = 60000;
constexpr int EchoMs = 5000;

// A local event loop lets timers, port traffic and painting go on during the wait, where a plain
// sleep would freeze the tool.
void Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The condition is checked before the first pause, so one already true returns at once; after that
// it is checked every 20 ms, and false comes back once the deadline has passed.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Pause(PollMs);
    }
    return true;
}

bool IsShown(const QWidget* window) {
    return window != nullptr && window->isVisible();
}

// A missing window or button is passed over quietly; the Expect that follows the click records the
// window that then fails to appear.
void Click(const QWidget* window, const char* button) {
    if (auto* control =
            window ? window->findChild<QAbstractButton*>(QLatin1String(button)) : nullptr)
        control->click();
}

} // namespace

WindowGallery::WindowGallery(MainWindow& window, const QDir& output, int comNumber)
    : window_(window), output_(output), comNumber_(comNumber) {}

bool WindowGallery::TakeAll() {
    return Watched([this] {
        ConnectDialogAndReadWindows();
        SettingsPages();
        Wizard();
        TestConsoleAndContextMenu();
        AboutAndChangePort();
        StandardBoxes();
    });
}

// The suffix and the flag are set before the steps run, so Save writes names such as
// main-window-small.png and skips the dialogs and boxes.
bool WindowGallery::TakeMainWindowAndPages(const QString& suffix) {
    suffix_ = QLatin1Char('-') + suffix;
    mainWindowOnly_ = true;
    return Watched([this] {
        ConnectDialogAndReadWindows();
        SettingsPages();
    });
}

bool WindowGallery::Watched(const std::function<void()>& take) {
    // A message nobody expected (a failed connection, a refused entry) would wait for an answer
    // for ever: it is answered, and named as the failure it is.
    QTimer watchdog;
    watchdog.setInterval(PollMs);
    // The timer fires inside the nested loops that take() spins, including a message box's own
    // exec loop. expectingBox_ lets the boxes that SaveModal is waiting for go through.
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || expectingBox_)
            return;
        failures_ << QStringLiteral("unexpected message: ") + box->text();
        // Rejecting the box ends its exec, so the call that opened it returns and the walk goes
        // on.
        box->reject();
    });
    watchdog.start();
    take();
    return failures_.isEmpty();
}

void WindowGallery::ConnectDialogAndReadWindows() {
    ConnectDialog* dialog = nullptr;
    // The dialog is looked up again on every poll, and because it is captured by reference, dialog
    // holds the found widget afterwards.
    if (!Expect(WaitUntil(
                    [&] {
                        dialog = window_.findChild<ConnectDialog*>();
                        return IsShown(dialog);
                    },
                    AppearMs),
                QStringLiteral("connect-dialog")))
        return;
    // Selects the simulator's port by its displayed name; if that name is not in the list, the
    // walk stops here.
    auto* ports = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const QString portName = PortAddress::Local(comNumber_).Name();
    const int port = ports->findText(portName);
    if (!Expect(port >= 0, portName + QStringLiteral(" in the connect dialog")))
        return;
    ports->setCurrentIndex(port);
    Pause(SettleMs);
    Save(*dialog, QStringLiteral("connect-dialog"));

    Click(dialog, "Command1"); // 连接进入
    if (!Expect(WaitUntil([this] { return IsShown(window_.CurrentWaitBox()); }, AppearMs),
                QStringLiteral("wait-box")))
        return;
    Pause(SettleMs);
    Save(*window_.CurrentWaitBox(), QStringLiteral("wait-box"));
    // Both conditions must hold: the wait box is gone and the session has no current operation.
    const bool readEnded = WaitUntil(
        [this] {
            return !IsShown(window_.CurrentWaitBox()) &&
                   window_.Services().session.Current() == nullptr;
        },
        StartupReadMs);
    Expect(readEnded, QStringLiteral("the end of the start-up read"));
    Pause(SettleMs);
    Save(window_, QStringLiteral("main-window"));
}

void WindowGallery::SettingsPages() {
    // Pairs each menu action's object name with a picture name; each page is saved as part of the
    // main window.
    const struct {
        const char* menuEntry;
        const char* name;
    } pages[] = {{"sSerial", "address-mode-page"},
                 {"sBasic", "basic-application-page"},
                 {"sSerialChannel", "serial-channel-page"},
                 {"sGPRSChannel", "gprs-channel-page"},
                 {"sSMSChannel", "sms-channel-page"}};
    for (const auto& page : pages) {
        Trigger(QLatin1String(page.menuEntry));
        Pause(SettleMs);
        Save(window_, QLatin1String(page.name));
    }
}

// The wizard moves on to Form6 and then Form7 through each page's Command1. If a page is missing,
// the next Click does nothing and the next Expect records that page.
void WindowGallery::Wizard() {
    Trigger(QStringLiteral("sSetWizard"));
    Pause(SettleMs);
    Save(window_, QStringLiteral("wizard-start"));
    ChildWindows& children = window_.Children();
    Click(children.Find(ChildName::SetupWizard), "Command1"); // 下一步
    Pause(SettleMs);
    if (Expect(IsShown(children.Find(QStringLiteral("Form6"))), QStringLiteral("wizard-mode")))
        Save(window_, QStringLiteral("wizard-mode"));
    Click(children.Find(QStringLiteral("Form6")), "Command1"); // 下一步
    Pause(SettleMs);
    if (Expect(IsShown(children.Find(QStringLiteral("Form7"))), QStringLiteral("wizard-server")))
        Save(window_, QStringLiteral("wizard-server"));
}

void WindowGallery::TestConsoleAndContextMenu() {
    // The first opening after a connection reminds the user to power the module up again.
    SaveModal(QStringLiteral("repower-reminder"), [this] { Trigger(QStringLiteral("sTest")); });
    QWidget* console = window_.Children().Find(ChildName::TestConsole);
    if (!Expect(IsShown(console), QStringLiteral("test-console")))
        return;
    auto* data = console->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* received = console->findChild<QLineEdit*>(QStringLiteral("Text3"));
    // Option1_1 and Option2_1 choose the code page for sending and for showing received text; the
    // data box then gets Chinese text.
    Click(console, "Option1_1"); // the text in code page 936 both ways
    Click(console, "Option2_1");
    data->setText(QStringLiteral(u"你好，MV47"));
    Click(console, "Command1"); // 发送数据
    // Text appearing in the received box means the simulator's echo came back through the port.
    Expect(WaitUntil([received] { return !received->text().isEmpty(); }, EchoMs),
           QStringLiteral("the console's echo"));
    Pause(SettleMs);
    Save(window_, QStringLiteral("test-console"));

    // The menu a right click on the data box opens, with part of the text selected.
    data->setFocus();
    // With part of the text selected, the menu's entries that act on a selection are drawn enabled
    // in the picture.
    data->setSelection(0, 2);
    const QPoint inside = data->rect().center();
    // sendEvent returns before the menu is looked for, so the menu is found by polling the active
    // popup widget.
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, data->mapToGlobal(inside));
    QApplication::sendEvent(data, &click);
    QWidget* menu = nullptr;
    if (Expect(WaitUntil(
                   [&menu] {
                       menu = QApplication::activePopupWidget();
                       return menu != nullptr;
                   },
                   AppearMs),
               QStringLiteral("text-box-menu"))) {
        Pause(SettleMs);
        Save(*menu, QStringLiteral("text-box-menu"));
        menu->close();
    }
}

void WindowGallery::AboutAndChangePort() {
    // ShowAbout returns the box itself, so it can be saved and closed directly.
    AboutBox* about = window_.ShowAbout();
    Pause(SettleMs);
    Save(*about, QStringLiteral("about-box"));
    about->close();

    // What the about box's picture opens.
    window_.OpenChangePort();
    // The change-port dialog is looked up by type among the main window's children once
    // OpenChangePort has returned.
    auto* dialog = window_.findChild<ChangePortDialog*>();
    if (!Expect(IsShown(dialog), QStringLiteral("change-port-dialog")))
        return;
    Pause(SettleMs);
    Save(*dialog, QStringLiteral("change-port-dialog"));
    dialog->reject();
}

void WindowGallery::StandardBoxes() {
    SaveModal(QStringLiteral("factory-reset-question"),
              [this] { Trigger(QStringLiteral("mReSet")); });
    SaveModal(QStringLiteral("new-file-dialog"), [this] { Trigger(QStringLiteral("sNewFile")); });
    SaveModal(QStringLiteral("open-file-dialog"), [this] { Trigger(QStringLiteral("sOpenFile")); });
    SaveModal(QStringLiteral("save-as-dialog"), [this] { Trigger(QStringLiteral("sSaveAsFile")); });
    // The input box of the maker's server asking for a new identity address.
    SaveModal(QStringLiteral("input-box"), [this] {
        // The prompt is called directly rather than through a menu, so its input box is saved like
        // the other boxes.
        window_.Services().prompts.Input(IdentityTexts::NewAddressPrompt,
                                         IdentityTexts::NewAddressTitle);
    });
}

// A missing action is recorded under its own name and nothing is triggered.
void WindowGallery::Trigger(const QString& menuEntry) {
    if (auto* action = window_.findChild<QAction*>(menuEntry); Expect(action, menuEntry))
        action->trigger();
}

// Returns its argument so callers can stop with if (!Expect(...)); names are collected in the
// order their checks failed.
bool WindowGallery::Expect(bool shown, const QString& name) {
    if (!shown)
        failures_ << name;
    return shown;
}

// In main-window-only mode any other widget is skipped without counting as a failure; grab renders
// the widget alone, without any frame.
void WindowGallery::Save(QWidget& window, const QString& name) {
    if (mainWindowOnly_ && &window != &window_)
        return;
    const QString path = output_.filePath(name + suffix_ + QStringLiteral(".png"));
    if (!Expect(window.grab().save(path), QStringLiteral("writing ") + path))
        return;
    std::printf("Wrote %s\n", qPrintable(path));
}

// The timer counts ticks only while a modal dialog is shown. The first dialog is saved after 30
// ticks and then rejected; any later dialog is rejected on the next tick, because saved is already
// true.
void WindowGallery::SaveModal(const QString& name, const std::function<void()>& open) {
    bool saved = false;
    int settledTicks = 0;
    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!IsShown(box) || (!saved && ++settledTicks < SettleMs / PollMs))
            return;
        if (!saved) // boxes that follow the first are only answered
            Save(*box, name);
        saved = true;
        box->reject();
    });
    // Set before open() so the watchdog in Watched does not reject the box before it can be saved.
    expectingBox_ = true;
    poll.start();
    open();
    poll.stop();
    expectingBox_ = false;
    // If no box ever settled while open() ran, the picture's name is recorded as a failure.
    Expect(saved, name);
}

} // namespace mv47::gallery
