#pragma once

#include "journal/JournalQuery.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QTreeWidget;

namespace mv47 {

class Journal;
class UserPrompts;

// 操作记录: the runs of the journal file, newest first, each with its parameters, filtered by
// date range, module, port and outcome; the shown runs export as CSV and selected lines copy as
// text. It reads the file when shown and on 刷新; given the program's journal, also whenever
// changes reach the file, so a job in progress shows as it goes.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    // At most this many runs are shown at once, the newest.
    static constexpr int ShownRuns = 1000;

    JournalWindow(QString path, UserPrompts& prompts, const Journal* live = nullptr,
                  QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the file again with the current filter.
    void Reload();
    void ExportCsv();
    void CopySelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();
    JournalFilter Filter() const;
    // Fills a filter list with the journal's values, keeping the choice.
    static void FillChoices(QComboBox& list, const QStringList& values);

    QString path_;
    UserPrompts& prompts_;
    JournalReader reader_;
    QList<JournalRun> shown_;
    QDateEdit* since_ = nullptr;
    QDateEdit* until_ = nullptr;
    QComboBox* module_ = nullptr;
    QComboBox* port_ = nullptr;
    QComboBox* outcome_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* note_ = nullptr;
    bool reloading_ = false;
};

} // namespace mv47
