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

// The tool's multiple-document main window (MDIForm1): menus, toolbars, the status bar, the
// exit question and the factory reset. The pages are child windows registered with Children()
// under their names (see ChildName); a menu entry whose window is not registered does nothing.
//
// The commands whose windows and jobs are built elsewhere go out as signals (a command nobody
// listens to does nothing, so every menu entry exists before the window behind it does):
//  - File menu and Toolbar1: NewFileRequested, OpenFileRequested, SaveFileAsRequested and
//    SetAllRequested (全部设置); "保存" is a command with an answer (SetSaveCommand);
//  - StartUpDue: Timer4, once, 100 ms after the window has loaded (the connect dialog);
//  - ConnectModuleRequested: "连接模块…", to find the module again at any time;
//  - RereadRequested: "重新读取参数", the start-up read again on the open port;
//  - ChangePortRequested: the about box's picture was clicked (the box is closed);
//  - ResetConfirmed: the module confirmed the factory reset (the start-up read runs again).
class MainWindow : public QMainWindow, public StatusPanels {
    Q_OBJECT
public:
    explicit MainWindow(ToolServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // "保存": true when the file was written. Unset, nothing is saved.
    void SetSaveCommand(std::function<bool()> save) { saveCommand_ = std::move(save); }
    // Ends the application at once; QCoreApplication::exit(0) unless replaced (tests observe it).
    void SetQuitCommand(std::function<void()> quit) { quitCommand_ = std::move(quit); }
    ChildWindows& Children() { return *children_; }
    ToolServices& Services() { return services_; }

    // Jobs that live as long as the window (the start-up read with its Timer2, Timer3 and Timer5;
    // Set all with its Timer6 and Timer7) are handed over here.
    template <class Job> Job& Own(std::unique_ptr<Job> job) {
        Job& kept = *job;
        ownedJobs_.emplace_back(std::move(job));
        return kept;
    }

    // The status bar's activity text right of the panels: the item a job is sending, cleared
    // when the job ends, or what a job that ended has done.
    void ShowActivity(const QString& text);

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
    void NewFile() { Q_EMIT NewFileRequested(); }
    void OpenFile() { Q_EMIT OpenFileRequested(); }
    bool SaveFile();
    void SaveFileAs() { Q_EMIT SaveFileAsRequested(); }
    void SetAll() { Q_EMIT SetAllRequested(); }
    void ConnectModule() { Q_EMIT ConnectModuleRequested(); }
    void RereadParameters() { Q_EMIT RereadRequested(); }
    void OpenChangePort() { Q_EMIT ChangePortRequested(); }

    AboutBox* ShowAbout();
    void FactoryReset();
    // Ends the application without the exit question.
    void Quit();

Q_SIGNALS:
    void NewFileRequested();
    void OpenFileRequested();
    void SaveFileAsRequested();
    void SetAllRequested();
    void StartUpDue();
    void ConnectModuleRequested();
    void RereadRequested();
    void ChangePortRequested();
    void ResetConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void RegisterOverview();
    void RebuildWindowMenu();
    void ShowChild(const QString& name);

    ToolServices& services_;
    std::function<bool()> saveCommand_;
    std::function<void()> quitCommand_;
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
};

} // namespace mv47
