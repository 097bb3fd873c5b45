#pragma once

#include "link/ToolServices.h"
#include "main/WizardEntries.h"
#include "main/WizardWriteJob.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace mv47 {

namespace test {
struct MainProbe;
} // namespace test

class WizardIntroPage;
class WizardModePage;
class WizardServerPage;

// What the main window plugs into the setup wizard.
struct WizardHooks {
    // Shows a wizard window (maximised, in front) among the main window's child windows.
    std::function<void(QWidget* window)> showChild;
    // The main window's "保存" command, run when the wizard has taken its values and a
    // parameter file is current.
    std::function<bool()> saveCommand; // true when the file was written
    // Hides the please-wait box when it is open (the write gave up).
    std::function<void()> hideWaitBox;
};

// The setup wizard: its three windows Form5, Form6 and Form7, the way between them, and
// "完成设置" (checks, write list, file save, write).
//
// The windows are built on first use, without a parent: the main window adopts them as child
// windows (showChild) and owns them from then on; windows it never adopted go with the wizard.
// They are never closed by the wizard; closing one only hides it.
//  - Form5 "下一步": Form6 is filled from the store (ShowData) and shown.
//  - Form6 "上一步": Form5 is shown. "下一步": Form6's checks; the first failing one shows its
//    message and Form6 stays; otherwise Form7 is filled from the store and shown.
//  - Form7 "上一步": Form6 is shown as it was left. "完成设置": Finish().
class WizardFlow : public QObject {
    Q_OBJECT
public:
    WizardFlow(const ToolServices& services, WizardHooks hooks, QObject* parent = nullptr);
    ~WizardFlow() override;

    WizardIntroPage* Form5();
    WizardModePage* Form6();
    WizardServerPage* Form7();

    // The menu entry "设置向导": shows Form5.
    void Start();
    // Form7 "完成设置": Form7's checks (the first failing one shows its message); Form6's
    // entries checked again ("所填写数据出错了！" when they no longer pass, and nothing is
    // taken); then the write list from Form6 and Form7 into the lists and the store, the file
    // save when a file is current, and with the port open the write.
    void Finish();

private:
    friend struct test::MainProbe;
    void Show(QWidget* window);
    void OnIntroNext();
    void OnModeNext();

    ToolServices services_;
    WizardHooks hooks_;
    WizardWriteJob job_;
    QPointer<WizardIntroPage> form5_;
    QPointer<WizardModePage> form6_;
    QPointer<WizardServerPage> form7_;
};

} // namespace mv47
