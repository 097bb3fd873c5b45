/*
 * Implements the query and write cycle shared by the settings pages. Each page's Bind rows drive
 * every step: the fill from the store, the identifiers a query sends, and the items a write sends.
 * Two item jobs call back SendQueryItem and SendWriteItem one index at a time, and their Done and
 * Failed signals end in a fill or in a message. A write runs the page's veto, its corrections, the
 * checked item list, then takes the values into the store, the job and the file, and starts the
 * job only when the link is open. While either job holds the link session, the set and query
 * buttons are disabled.
 */
#include "pages/SettingsPage.h"

#include "link/ConfirmedWrites.h"
#include "link/LinkTexts.h"
#include "link/WriteItemSender.h"
#include "pages/ChangeMark.h"
#include "pages/KeptWindow.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

// The jobs read description_ here, which works only because description_ is declared before both
// jobs and so is built first.
SettingsPage::SettingsPage(const ToolServices& services, PageDescription description,
                           QWidget* parent)
    : QWidget(parent), services_(services), description_(std::move(description)),
      queryJob_(services, description_.queryTask, Timing,
                [this](int index) { return SendQueryItem(index); }),
      writeJob_(services, description_.writeTask, Timing,
                [this](int index) { return SendWriteItem(index); }) {
    connect(&queryJob_, &LinkJob::Done, this, &SettingsPage::FinishQuery);
    // Both failure handlers pass their own job, so NotifyFailure can tell a write failure from a
    // query failure by address.
    connect(&queryJob_, &LinkJob::Failed, this,
            [this] { NotifyFailure(description_.queryFailed, queryJob_); });
    connect(&writeJob_, &LinkJob::Done, this, &SettingsPage::FinishWrite);
    connect(&writeJob_, &LinkJob::Failed, this,
            [this] { NotifyFailure(description_.writeFailed, writeJob_); });
    setObjectName(description_.objectName);
    setWindowTitle(description_.caption);

    layout_ = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* setButton = MakePushButton(QStringLiteral("Command3"), PageTexts::SetButton, this);
    QPushButton* queryButton =
        MakePushButton(QStringLiteral("Command2"), PageTexts::QueryButton, this);
    // Kept so UpdateButtons can disable them while a job runs.
    setButton_ = setButton;
    queryButton_ = queryButton;
    QPushButton* helpButton =
        MakePushButton(QStringLiteral("Command1"), PageTexts::HelpButton, this);
    buttons->addWidget(setButton);
    buttons->addWidget(queryButton);
    buttons->addWidget(helpButton);
    // The button row is the layout's last entry, and AddContent relies on that.
    layout_->addLayout(buttons);
    connect(setButton, &QPushButton::clicked, this, &SettingsPage::StartWrite);
    connect(queryButton, &QPushButton::clicked, this, &SettingsPage::StartQuery);
    connect(helpButton, &QPushButton::clicked, this, &SettingsPage::ShowHelp);
    // Any change of the session's current job rechecks whether this page's buttons should wait.
    connect(&services_.session, &LinkSession::CurrentChanged, this, &SettingsPage::UpdateButtons);
}

// Members, the jobs among them, are destroyed only after this body runs, so the connection has to
// be cut first.
SettingsPage::~SettingsPage() {
    // The jobs leave the link as they go; the page is no longer there to hear of it.
    disconnect(&services_.session, nullptr, this, nullptr);
}

void SettingsPage::UpdateButtons() {
    const LinkJob* current = services_.session.Current();
    // Only this page's own jobs disable its buttons; a job of another page leaves them enabled.
    const bool busy = current == &queryJob_ || current == &writeJob_;
    setButton_->setEnabled(!busy);
    queryButton_->setEnabled(!busy);
}

void SettingsPage::AddContent(QWidget* content) {
    // Inserts just before the button row: with only the buttons present the content goes at index
    // 0, and a second call goes at index 1, after the first content.
    layout_->insertWidget(layout_->count() - 1, content);
}

void SettingsPage::Bind(Binding row) {
    // Tracking starts before any fill, so every later fill or edit marks the row's controls.
    row.form->TrackChanges();
    for (QWidget* control : row.form->Controls())
        ReserveMarkerRoom(control);
    ShowRange(row);
    // Moved last because ShowRange still reads the row.
    rows_.push_back(std::move(row));
}

void SettingsPage::UpdataChange() {
    // Filling changes the controls and so marks them; SetBrack then leaves the page showing the
    // store with no red.
    FillFromStore(rows_, ParamTexts(State().Params));
    AfterFill();
    SetBrack();
}

void SettingsPage::OnActivated() {
    std::vector<const Binding*> unchanged;
    // Gathered before filling, because filling marks controls and IsMarked would then be true for
    // every row.
    for (const Binding& row : rows_) {
        if (!row.form->IsMarked())
            unchanged.push_back(&row);
    }
    const TextTable store = ParamTexts(State().Params);
    for (const Binding* row : unchanged)
        row->form->Fill(store, row->slot);
    AfterFill();
    // Filling marks what it changed; only the refilled controls lose their mark.
    for (const Binding* row : unchanged) {
        for (QWidget* control : row->form->Controls())
            ClearMark(control);
    }
}

void SettingsPage::SetBrack() {
    for (const Binding& row : rows_) {
        for (QWidget* control : row.form->Controls())
            ClearMark(control);
    }
}

QStringList SettingsPage::QueryIds() const {
    return QueryIdsOf(rows_);
}

QList<WriteItem> SettingsPage::WriteItems(QStringList& problems) {
    // The page's PresetValue overrides can stand in for a control's value in each slot.
    return WriteItemsOf(
        rows_, ParamTexts(State().Params), [this](int slot) { return PresetValue(slot); },
        problems);
}

std::optional<QList<WriteItem>> SettingsPage::CheckedWriteItems() {
    // Corrections come first, so the clamped texts are the ones checked and taken.
    PrepareWrite();
    QStringList problems;
    QList<WriteItem> items = WriteItems(problems);
    if (!problems.isEmpty()) {
        Warn(problems.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    return items;
}

bool SettingsPage::TakeWriteItems(const QList<WriteItem>& items) {
    TakeWrittenValues(State(), items);
    writeJob_.SetItems(items);
    // Short-circuits: the save runs only with a current file and a save command set, and after the
    // values are in the store; an empty command gives false.
    const bool savedToFile = !State().CurrentFile.isEmpty() && saveCommand_ && saveCommand_();
    // The marks clear even when the port is closed, since the values are taken either way.
    SetBrack();
    return savedToFile;
}

void SettingsPage::StartQuery() {
    if (!services_.link.IsOpen()) {
        Warn(LinkTexts::PortClosed); // nothing could answer
        return;
    }
    // Fresh identifiers are set on each press, in row order; the answers come back through
    // FinishQuery, which refills the page.
    queryJob_.SetIds(QueryIds());
    SetBrack();
    queryJob_.Start();
}

void SettingsPage::StartWrite() {
    if (!CheckBeforeWrite())
        return;
    const std::optional<QList<WriteItem>> items = CheckedWriteItems();
    // A refused write returns before TakeWriteItems, so neither the store nor the file changes.
    if (!items)
        return; // told; nothing taken, nothing sent, other jobs go on
    const bool savedToFile = TakeWriteItems(*items);
    if (!services_.link.IsOpen()) {
        // Offline, the values stay in the store (and the file when saved), and the notice says
        // which.
        Notify(LinkTexts::OfflineWriteNotice(savedToFile));
        return;
    }
    services_.session.NoteModuleChanged();
    writeJob_.Start();
}

void SettingsPage::ShowHelp() {
    Notify(PageTexts::HelpMessage);
}

bool SettingsPage::SendQueryItem(int index) {
    const QString id = queryJob_.IdAt(index);
    // Progress counts from 1: the first of five items is reported as 1 of 5.
    services_.session.ReportItemInFlight(LinkSession::ItemAction::Query, id, index + 1,
                                         int(queryJob_.Items().size()));
    services_.link.SendFrame(MakeReadCommand(id));
    return true;
}

bool SettingsPage::SendWriteItem(int index) {
    const QList<WriteItem>& items = writeJob_.Items();
    services_.session.ReportItemInFlight(LinkSession::ItemAction::Write, items.at(index).id,
                                         index + 1, int(items.size()));
    // The qualified name calls the free function, which this member's own name would otherwise
    // hide.
    return mv47::SendWriteItem(services_, items.at(index));
}

void SettingsPage::FinishQuery() {
    // The fill comes before the message, so the page already shows the answers when the message
    // appears.
    UpdataChange();
    Notify(description_.queryDone);
}

void SettingsPage::FinishWrite() {
    Notify(description_.writeDone);
    OnWriteDone();
}

void SettingsPage::NotifyFailure(const QString& text, const ItemJob& job) {
    // A write names what the module confirmed before the item that failed.
    Warn(
        LinkTexts::FailedAt(text, ParamNameOf(job.IdAt(job.Index())),
                            &job == &writeJob_ ? ConfirmedWrites(State().Params, job) : QString()));
}

void SettingsPage::Notify(const QString& text) {
    services_.prompts.Message(text);
}

void SettingsPage::Warn(const QString& text) {
    services_.prompts.Warning(text);
}

void SettingsPage::closeEvent(QCloseEvent* event) {
    // Pages live until the program ends: closing only hides them, values and timers stay.
    HideInsteadOfClosing(*this, *event);
}

} // namespace mv47
