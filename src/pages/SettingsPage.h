#pragma once

#include "link/ItemJob.h"
#include "link/ToolServices.h"
#include "link/WriteList.h"
#include "pages/PageDescription.h"
#include "pages/ParamBinding.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace mv47 {

namespace test {
struct PageProbe;
} // namespace test

// The query and set cycle shared by the settings pages.
//
// How a page plugs in:
//  - derive, pass its PageDescription (PageDescriptions::SmsChannel() ...) and the services;
//  - build its controls in the constructor and hand its frame to AddContent(); the base has
//    already made Command1 "帮助", Command2 "查询" and Command3 "设置" below it;
//  - declare each parameter once with Bind(): its slot, its control in a value form
//    (ValueForms.h), its caption, a narrower range where one applies, when the present choices
//    call for writing it, and its write rank where the write order differs from the row order.
//    The rows give the fill, the query list (row order), the write list, the change marks, the
//    checks before a write and what Set all takes from the page;
//  - optionally AfterFill() (what a fill shows or hides), CheckBeforeWrite() (false vetoes
//    "设置" before anything is taken), PrepareWrite() (corrections of the controls a write makes
//    first, e.g. a clamp), PresetValue() (values a choice fixes in place of a control) and
//    OnWriteDone() (runs after the write's done text).
// The base does the rest: UpdataChange/SetBrack, the two lists, the query job (Timer1, Timer2)
// and the write job (Timer3, Timer4) with AutoWrite/AutoCount, the messages, the offline write,
// the Save hook, the answers from the response parser (each job registered under its task code),
// refresh on activation and hide on close. A write whose fields cannot be written as they stand
// (empty, not a number, out of range ...) is refused with one message naming them, and nothing
// is taken or sent.
//
// Activation: the main window refills a page (OnActivated) whenever its sub-window becomes active.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr ItemJobTiming Timing = JobTiming::PageCycle;

    SettingsPage(const ToolServices& services, PageDescription description,
                 QWidget* parent = nullptr);
    ~SettingsPage() override;

    // Fills every control from the store, then SetBrack: the page shows the store, no red.
    void UpdataChange();
    // Every editable control back to the normal colour.
    void SetBrack();
    // The page's identifiers, in query order: the list "查询" hands its job.
    QStringList QueryIds() const;
    // The page's binding rows, in query order.
    const Bindings& Rows() const { return rows_; }

    // Command2 "查询": with the port open stops any other job and starts this page's query;
    // with the port closed says so.
    void StartQuery();
    // Command3 "设置": takes the values (store, file); with the port open starts the write, with
    // the port closed says where the values went.
    void StartWrite();
    // Command1 "帮助".
    void ShowHelp();

    // Called when its sub-window becomes active: refills the controls the user has not changed
    // from the store; red (unwritten) edits stay as they are.
    void OnActivated();

    // The main window's "保存" command, run by 设置 when CurrentFile is not empty; true when the
    // file was written.
    void SetSaveCommand(std::function<bool()> saveCommand) {
        saveCommand_ = std::move(saveCommand);
    }

protected:
    // Adds a row; its form marks its controls on every change from now on.
    void Bind(Binding row);

    virtual void AfterFill() {}
    virtual bool CheckBeforeWrite() { return true; }
    virtual void PrepareWrite() {}
    virtual std::optional<WrittenValue> PresetValue(int /*slot*/) const { return std::nullopt; }
    // The items the present controls call for, in order; a field that cannot be written as it
    // stands adds its message to `problems`.
    virtual QList<WriteItem> WriteItems(QStringList& problems);
    virtual void OnWriteDone() {}

    // Puts the page's frame above the button row.
    void AddContent(QWidget* content);

    const ToolServices& Services() const { return services_; }
    SharedState& State() const { return services_.state; }

    void closeEvent(QCloseEvent* event) override;

private:
    friend struct test::PageProbe;
    bool SendQueryItem(int index);
    bool SendWriteItem(int index);
    // 设置 and 查询 wait while this page's query or write has the link.
    void UpdateButtons();
    void FinishQuery(); // every query item answered
    void FinishWrite(); // every write item answered
    void Notify(const QString& text);
    void Warn(const QString& text); // something failed or was refused
    // The write items after the checks; nullopt (the messages shown) when a field fails.
    std::optional<QList<WriteItem>> CheckedWriteItems();
    // Each display text into its slot, the items into the write job's list; then the Save command
    // when CurrentFile is set, then SetBrack. True when the values went into the file.
    bool TakeWriteItems(const QList<WriteItem>& items);
    // The failure text, then the parameter of the list that went unanswered.
    void NotifyFailure(const QString& text, const ItemJob& job);

    ToolServices services_;
    PageDescription description_;
    std::function<bool()> saveCommand_;
    ItemJob queryJob_; // Timer1 sends, Timer2 watches
    ItemJob writeJob_; // Timer3 sends, Timer4 watches
    QVBoxLayout* layout_ = nullptr;
    Bindings rows_;
    QPushButton* setButton_ = nullptr;   // Command3
    QPushButton* queryButton_ = nullptr; // Command2
};

} // namespace mv47
