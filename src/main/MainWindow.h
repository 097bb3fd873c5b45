#pragma once

#include "link/ModuleReset.h"
#include "link/ToolServices.h"
#include "main/ChildWindows.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMdiArea;
class QMenu;

namespace mv47 {

class AboutBox;
class OverviewPage;
class WaitBox;

// What the windows and jobs built elsewhere plug into the main window. An empty hook does nothing,
// so every menu entry exists before the window behind it does.
struct MainWindowHooks {
    // File menu and Toolbar1: the parameter file commands.
    std::function<void()> newFile;
    std::function<void()> openFile;
    std::function<bool()> saveFile; // true when the file was written
    std::function<void()> saveFileAs;
    std::function<void()> setAll; // 全部设置
    // Timer4, once, 100 ms after the window has loaded: the connect dialog.
    std::function<void()> startUp;
    // "连接模块…": the connect dialog, to find the module again at any time.
    std::function<void()> connectModule;
    // "重新读取参数": the start-up read again on the open port.
    std::function<void()> rereadParameters;
    // The about box's picture was clicked (the box is closed): the change-port dialog.
    std::function<void()> openChangePort;
    // The module confirmed the factory reset: the start-up read runs again.
    std::function<void()> readAfterReset;
    // Ends the application at once; QCoreApplication::exit(0) unless replaced (tests observe it).
    std::function<void()> quit;
};

// The tool's multiple-document main window (MDIForm1): menus, toolbars, the status bar, the
// exit question and the factory reset. The pages are child windows registered with Children()
// under their names (see ChildName); a menu entry whose window is not registered does nothing.
class MainWindow : public QMainWindow, public StatusPanels {
    Q_OBJECT
public:
    explicit MainWindow(ToolServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowHooks& Hooks() { return hooks_; }
    ChildWindows& Children() { return *children_; }
    ToolServices& Services() { return services_; }

    // Jobs that live as long as the window (the start-up read with its Timer2, Timer3 and Timer5;
    // Set all with its Timer6 and Timer7) are handed over here.
    template <class Job> Job& Own(std::unique_ptr<Job> job) {
        Job& kept = *job;
        ownedJobs_.emplace_back(std::move(job));
        return kept;
    }

    // Status bar panels 1..3 (connection, parameter source, maker).
    void SetPanelText(int panel, const QString& text) override;
    QString PanelText(int panel) const override;

    // The overview Form4: built on first use; ShowOverview shows it maximised and refreshed.
    OverviewPage* Overview();
    void ShowOverview();

    // The wait box: opened over the window without blocking the caller, hidden by the job.
    WaitBox* ShowWaitBox();
    void HideWaitBox();
    WaitBox* CurrentWaitBox() const;

    // The file commands as the menu runs them; pages run SaveFile after building a write list,
    // the connect dialog runs OpenFile when the user enters offline.
    void NewFile() { Run(hooks_.newFile); }
    void OpenFile() { Run(hooks_.openFile); }
    bool SaveFile();
    void SaveFileAs() { Run(hooks_.saveFileAs); }
    void SetAll() { Run(hooks_.setAll); }
    void ConnectModule() { Run(hooks_.connectModule); }
    void RereadParameters() { Run(hooks_.rereadParameters); }

    AboutBox* ShowAbout();
    void FactoryReset();
    // Ends the application without the exit question.
    void Quit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes and places the window inside the screen's free area (see FitWindow).
    void FitToScreen(QSize minimum);
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void RegisterOverview();
    void RebuildWindowMenu();
    void ShowChild(const QString& name);
    static void Run(const std::function<void()>& hook);

    ToolServices& services_;
    MainWindowHooks hooks_;
    QMdiArea* mdiArea_ = nullptr;
    ChildWindows* children_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QLabel* activity_ = nullptr;
    QPointer<WaitBox> waitBox_;
    std::unique_ptr<Timer> startUpTimer_; // Timer4
    ModuleReset reset_;
    std::vector<std::shared_ptr<void>> ownedJobs_;
    bool quitting_ = false;
    bool fitted_ = false; // fitted again with the frame's real size on the first show
};

} // namespace mv47
