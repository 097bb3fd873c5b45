#pragma once

#include "provisioning/ProvisioningStation.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace mv47 {

class Journal;
class UserPrompts;

// 批量配置: a template parameter file written to one module after another. Enter (or 下一个模块)
// sets up the module now attached; the outcome shows large, 成功 or 失败, with the reason and
// what was written. Beside it, how many modules were set up today and the day's runs from the
// journal, following the journal as it is written.
class ProvisioningWindow : public QWidget {
    Q_OBJECT
public:
    ProvisioningWindow(ProvisioningStation& station, UserPrompts& prompts, QString journalPath,
                       const Journal* live = nullptr, QWidget* parent = nullptr);

    void ChooseTemplate();
    void Next();
    // Reads the day's runs from the journal again.
    void Reload();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ShowResult(const StationResult& result);

    ProvisioningStation& station_;
    UserPrompts& prompts_;
    QString journalPath_;
    QLineEdit* template_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* step_ = nullptr;
    QLabel* detail_ = nullptr;
    QLabel* todayCount_ = nullptr;
    QTreeWidget* todayRuns_ = nullptr;
};

} // namespace mv47
