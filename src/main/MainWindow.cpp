/*
 * Builds the multiple-document main window in this order: the central area with its empty-area
 * hint, the menus, the toolbars, the status panels and the overview's registration. It then arms a
 * one-shot start-up timer that emits StartUpDue. Commands handled elsewhere leave as signals,
 * while save and quit run replaceable function objects that are copied before each call. Jobs
 * handed to Own are destroyed in the destructor body, before the child windows. closeEvent asks
 * the exit question unless Quit has already set quitting_.
 */
#include "main/MainWindow.h"

#include "core/UiText.h"
#include "main/EmptyAreaHint.h"

#include "main/AboutBox.h"
#include "main/AppIcons.h"
#include "main/MainTexts.h"
#include "main/MakerInfo.h"
#include "main/OverviewPage.h"
#include "main/ScreenPlacement.h"
#include "main/WaitBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <algorithm>

namespace mv47 {

namespace {
constexpr std::chrono::milliseconds StartUpDelay = 100ms; // Timer4
constexpr QSize WindowSize(792, 600);                     // 11880 x 9000 twips
constexpr int PanelWidths[] = {240, 213, 320};            // 3600, 3200, 4800 twips
// Cap on a panel's minimum width, so a panel with long text can still be squeezed below its text
// width.
constexpr int PanelMinimumWidth = 48;

// A status bar panel at its designed width that yields on a narrow screen, so the status bar
// never holds the window wider than the screen.
class StatusPanel : public QLabel {
public:
    StatusPanel(const QString& text, int designedWidth, QWidget* parent)
        : QLabel(text, parent), designedWidth_(designedWidth) {
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
    }
    // Never narrower than the designed width. With a designed 240, text needing 100 px gives 240,
    // and text needing 300 px gives 300.
    QSize sizeHint() const override {
        const QSize hint = QLabel::sizeHint();
        return {std::max(hint.width(), designedWidth_), hint.height()};
    }
    // A label whose text needs 200 px still reports 48 as its minimum, which lets the layout
    // shrink it on a narrow screen.
    QSize minimumSizeHint() const override {
        const QSize hint = QLabel::minimumSizeHint();
        return {std::min(hint.width(), PanelMinimumWidth), hint.height()};
    }

private:
    int designedWidth_;
};
} // namespace

MainWindow::MainWindow(ToolServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), mdiArea_(new QMdiArea(this)),
      children_(new ChildWindows(*mdiArea_, this)), reset_(services) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(MainTexts::WindowCaption());
    setWindowIcon(ApplicationIcon());
    setCentralWidget(mdiArea_);
    // The MDI area is the hint's QObject parent, so the pointer is not kept here.
    new EmptyAreaHint(*mdiArea_, UiText("MainTexts", "连接模块：文件 → 连接模块…（Ctrl+L）"));
    quitCommand_ = [] { QCoreApplication::exit(0); };

    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    RegisterOverview();

    new ScreenPlacement(*this, WindowSize);

    startUpTimer_ = services_.timers.CreateTimer(StartUpDelay, [this] {
        // Disarmed inside its own callback, so StartUpDue is emitted once.
        startUpTimer_->Disarm();
        Q_EMIT StartUpDue();
    });
    startUpTimer_->Arm();
    // ResetConfirmed follows the reset job's Done, not the user's yes to the question.
    connect(&reset_, &LinkJob::Done, this, &MainWindow::ResetConfirmed);
}

MainWindow::~MainWindow() {
    // Jobs go first, newest first, while the windows they refer to still exist.
    while (!ownedJobs_.empty())
        ownedJobs_.pop_back();
}

bool MainWindow::SaveFile() {
    const auto save = saveCommand_; // the command may be replaced while it runs
    return save && save();
}

void MainWindow::BuildStatusBar() {
    const QString startTexts[] = {
        MainTexts::NotConnected,
        MainTexts::ParamSource,
        MakerInfo::CompanyName + QStringLiteral("  ( ") + MakerInfo::WebAddress +
            QStringLiteral(" )"),
    };
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (int index = 0; index < int(panels_.size()); ++index) {
        auto* panel = new StatusPanel(startTexts[index], PanelWidths[index], bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(index + 1));
        // Only the third, maker panel gets stretch 1, so it takes the bar's spare width.
        bar->addWidget(panel, index == 2 ? 1 : 0);
        panels_[index] = panel;
    }
    activity_ = new QLabel(bar);
    activity_->setObjectName(QStringLiteral("ActivityPanel"));
    bar->addPermanentWidget(activity_);
    connect(&services_.session, &LinkSession::ItemInFlight, this, &MainWindow::ShowActivity);
    // Cleared only when the session has no current item; while an item is current, ShowActivity
    // replaces the text.
    connect(&services_.session, &LinkSession::CurrentChanged, activity_, [this] {
        if (services_.session.Current() == nullptr)
            activity_->clear();
    });
}

void MainWindow::ShowActivity(const QString& text) {
    activity_->setText(text);
}

// Panels are numbered from 1. Numbers outside 1..3 are ignored, so SetPanelText(0, ...) changes
// nothing and PanelText(4) gives an empty string.
void MainWindow::SetPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= int(panels_.size()))
        panels_[panel - 1]->setText(text);
}

QString MainWindow::PanelText(int panel) const {
    if (panel >= 1 && panel <= int(panels_.size()))
        return panels_[panel - 1]->text();
    return {};
}

void MainWindow::RegisterOverview() {
    children_->Register(ChildName::Overview,
                        {[this] { return new OverviewPage(services_); },
                         [](QWidget& page) {
                             // The cast keeps the refresh from touching a page of any other type.
                             if (auto* overview = qobject_cast<OverviewPage*>(&page))
                                 overview->UpdataChange();
                         },
                         ChildWindows::OnClose::Hide});
}

OverviewPage* MainWindow::Overview() {
    return children_->Get<OverviewPage>(ChildName::Overview);
}

void MainWindow::ShowOverview() {
    ShowChild(ChildName::Overview);
}

void MainWindow::ShowChild(const QString& name) {
    children_->Show(name);
}

WaitBox* MainWindow::ShowWaitBox() {
    // Built once and reused. QPointer turns waitBox_ null if the box is deleted, so the next call
    // builds a new one.
    if (!waitBox_)
        waitBox_ = new WaitBox(services_, this);
    waitBox_->open();
    return waitBox_;
}

WaitBox* MainWindow::CurrentWaitBox() const {
    return waitBox_;
}

void MainWindow::HideWaitBox() {
    if (waitBox_)
        waitBox_->hide();
}

AboutBox* MainWindow::ShowAbout() {
    // The picture's callback emits ChangePortRequested. WA_DeleteOnClose frees the box on close,
    // so every call builds a fresh box.
    auto* box = new AboutBox([this] { OpenChangePort(); }, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

void MainWindow::FactoryReset() {
    // With the port closed, the user gets only the warning and never the question.
    if (!services_.link.IsOpen()) {
        services_.prompts.Warning(MainTexts::PortNotOpen);
        return;
    }
    if (!services_.prompts.WarningQuestion(MainTexts::FactoryResetQuestion,
                                           MainTexts::FactoryResetTitle))
        return;
    reset_.Start();
}

void MainWindow::Quit() {
    // Set first, so a closeEvent that arrives afterwards is accepted without the exit question.
    quitting_ = true;
    if (const auto quit = quitCommand_) // the command may be replaced while it runs
        quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close from the window frame asks first. After Quit has run, the close is accepted straight
    // away.
    if (!quitting_ && !services_.prompts.Question(MainTexts::ExitQuestion)) {
        event->ignore();
        return;
    }
    event->accept();
    // Only a close the user confirmed reaches Quit here; during quitting, the quit command already
    // ran.
    if (!quitting_)
        Quit();
}

} // namespace mv47
