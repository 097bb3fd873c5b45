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
    static constexpr int MaxTries = ItemJob::MaxTries; // the watchdog gives up at its fourth expiry

    SettingsPage(const ToolServices& services, PageDescription description,
                 QWidget* parent = nullptr);
    ~SettingsPage() override;

    const PageDescription& Description() const { return description_; }

    // Fills every control from the store, then SetBrack: the page shows the store, no red.
    void UpdataChange();
    // Every editable control back to the normal colour.
    void SetBrack();
    // QueryIds := the page's identifiers, ItemCount := their number; then SetBrack.
    void BuildQueryList();
    // WriteIds/WriteValues := the page's write items, each display text into its slot; then the
    // Save command when CurrentFile is set, then SetBrack. False, with the message shown and
    // nothing taken, when a field cannot be written as it stands.
    bool BuildWriteList();

    // The page's binding rows, in query order.
    const Bindings& Rows() const { return rows_; }

    // Command2 "查询": stops any other job and starts this page's query (port open or not).
    void StartQuery();
    // Command3 "设置": takes the values (store, file); with the port open starts the write.
    void StartWrite();
    // Command1 "帮助".
    void ShowHelp();

    // Refills the page; called when its sub-window becomes active.
    void OnActivated() { UpdataChange(); }

    // The main window's "保存" command, run by BuildWriteList when CurrentFile is not empty.
    void SetSaveCommand(std::function<void()> saveCommand) {
        saveCommand_ = std::move(saveCommand);
    }

    // Item index and try count of the cycle that started last.
    qint16 AutoWrite() const { return lastJob_->Index(); }
    quint8 AutoCount() const { return lastJob_->Count(); }
    Timer& Timer1() { return queryJob_.SenderTimer(); }   // query sender
    Timer& Timer2() { return queryJob_.WatchdogTimer(); } // query watchdog
    Timer& Timer3() { return writeJob_.SenderTimer(); }   // write sender
    Timer& Timer4() { return writeJob_.WatchdogTimer(); } // write watchdog
    // True while a query or write of this page waits to send or for an answer.
    bool IsBusy() const;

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
    bool SendQueryItem(int index);
    bool SendWriteItem(int index);
    // 设置 and 查询 wait while this page's query or write has the link.
    void UpdateButtons();
    void FinishQuery(); // every query item answered
    void FinishWrite(); // every write item answered
    void Notify(const QString& text);
    // The write items after the checks; nullopt (the messages shown) when a field fails.
    std::optional<QList<WriteItem>> CheckedWriteItems();
    void TakeWriteItems(const QList<WriteItem>& items);
    // The failure text, then the parameter of the list that went unanswered.
    void NotifyFailure(const QString& text, const TextTable& ids, const ItemJob& job);

    ToolServices services_;
    PageDescription description_;
    std::function<void()> saveCommand_;
    ItemJob queryJob_; // Timer1, Timer2
    ItemJob writeJob_; // Timer3, Timer4
    const ItemJob* lastJob_ = &queryJob_;
    QVBoxLayout* layout_ = nullptr;
    Bindings rows_;
    QPushButton* setButton_ = nullptr;   // Command3
    QPushButton* queryButton_ = nullptr; // Command2
};

} // namespace mv47
