#pragma once

#include "link/ItemJob.h"
#include "link/ToolServices.h"
#include "link/WriteList.h"
#include "pages/PageDescription.h"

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
//  - watch every editable control with TrackChanges() (or mark it itself with MarkChanged when a
//    handler must also show or hide controls) and list them in EditableControls();
//  - implement FillFromStore() (the controls from ParamStore; a text a list cannot show leaves
//    the list as it was), QueryIdentifiers() and WriteItems() (the items the present controls
//    call for, in order; it may correct a control first, e.g. a clamp);
//  - optionally CheckBeforeWrite() (false vetoes "设置" before anything is taken) and
//    OnWriteDone() (runs after the write's done text).
// The base does the rest: UpdataChange/SetBrack, the two lists, the query job (Timer1, Timer2)
// and the write job (Timer3, Timer4) with AutoWrite/AutoCount, the messages, the offline write,
// the Save hook, the answers from the response parser (each job registered under its task code),
// refresh on activation and hide on close.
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
    // Save command when CurrentFile is set, then SetBrack.
    void BuildWriteList();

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

    // Marks a control red whenever its text, selection or check state changes, by the user or
    // by code.
    static void TrackChanges(QLineEdit* edit);
    static void TrackChanges(QComboBox* list);
    static void TrackChanges(QAbstractButton* button);

protected:
    virtual void FillFromStore() = 0;
    virtual QStringList QueryIdentifiers() const = 0;
    virtual QList<WriteItem> WriteItems() = 0;
    virtual QList<QWidget*> EditableControls() const = 0;
    virtual bool CheckBeforeWrite() { return true; }
    virtual void OnWriteDone() {}

    // Puts the page's frame above the button row.
    void AddContent(QWidget* content);

    const ToolServices& Services() const { return services_; }
    SharedState& State() const { return services_.state; }

    void closeEvent(QCloseEvent* event) override;

private:
    bool SendQueryItem(int index);
    void FinishQuery(); // every query item answered
    void FinishWrite(); // every write item answered
    void Notify(const QString& text);

    ToolServices services_;
    PageDescription description_;
    std::function<void()> saveCommand_;
    ItemJob queryJob_; // Timer1, Timer2
    ItemJob writeJob_; // Timer3, Timer4
    const ItemJob* lastJob_ = &queryJob_;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace mv47
