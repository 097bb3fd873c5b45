#pragma once

#include "link/ToolServices.h"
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
// "Shown" means WindowToShow: the main window shows it (maximised, in front) among its child
// windows. When the write gives up ("设置失败！" shown) WriteGaveUp tells the main window to hide
// the wait box.
class WizardFlow : public QObject {
    Q_OBJECT
public:
    // `saveCommand` is the main window's "保存" command, run when the wizard has taken its values
    // and a parameter file is current (true when the file was written).
    WizardFlow(const ToolServices& services, std::function<bool()> saveCommand = {},
               QObject* parent = nullptr);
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

Q_SIGNALS:
    void WindowToShow(QWidget* window);
    void WriteGaveUp();

private:
    friend struct test::MainProbe;
    void Show(QWidget* window);
    void OnIntroNext();
    void OnModeNext();

    ToolServices services_;
    std::function<bool()> saveCommand_;
    WizardWriteJob job_;
    QPointer<WizardIntroPage> form5_;
    QPointer<WizardModePage> form6_;
    QPointer<WizardServerPage> form7_;
};

} // namespace mv47
