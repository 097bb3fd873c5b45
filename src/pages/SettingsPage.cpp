#include "pages/SettingsPage.h"

#include "link/WriteItemSender.h"
#include "pages/ChangeMark.h"
#include "pages/KeptWindow.h"
#include "pages/PageWidgets.h"
#include "protocol/CommandFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

SettingsPage::SettingsPage(const ToolServices& services, PageDescription description,
                           QWidget* parent)
    : QWidget(parent), services_(services), description_(std::move(description)),
      queryJob_(services, description_.queryTask, Timing,
                {.sendItem = [this](int index) { return SendQueryItem(index); },
                 .onDone = [this] { FinishQuery(); },
                 .onFailed = [this] { Notify(description_.queryFailed); }}),
      writeJob_(services, description_.writeTask, Timing,
                {.sendItem = [this](int index) { return SendWriteItem(services_, index); },
                 .onDone = [this] { FinishWrite(); },
                 .onFailed = [this] { Notify(description_.writeFailed); }}) {
    setObjectName(description_.objectName);
    setWindowTitle(description_.caption);

    layout_ = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* setButton = MakePushButton(QStringLiteral("Command3"), PageTexts::SetButton, this);
    QPushButton* queryButton =
        MakePushButton(QStringLiteral("Command2"), PageTexts::QueryButton, this);
    QPushButton* helpButton =
        MakePushButton(QStringLiteral("Command1"), PageTexts::HelpButton, this);
    buttons->addWidget(setButton);
    buttons->addWidget(queryButton);
    buttons->addWidget(helpButton);
    layout_->addLayout(buttons);
    connect(setButton, &QPushButton::clicked, this, &SettingsPage::StartWrite);
    connect(queryButton, &QPushButton::clicked, this, &SettingsPage::StartQuery);
    connect(helpButton, &QPushButton::clicked, this, &SettingsPage::ShowHelp);
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::AddContent(QWidget* content) {
    layout_->insertWidget(layout_->count() - 1, content);
}

void SettingsPage::Bind(Binding row) {
    row.form->TrackChanges();
    rows_.push_back(std::move(row));
}

void SettingsPage::UpdataChange() {
    FillFromStore(rows_, State().ParamStore);
    AfterFill();
    SetBrack();
}

void SettingsPage::SetBrack() {
    for (const Binding& row : rows_) {
        for (QWidget* control : row.form->Controls())
            ClearMark(control);
    }
}

void SettingsPage::BuildQueryList() {
    SharedState& state = State();
    state.ItemCount = 0;
    for (const QString& id : QueryIdsOf(rows_)) {
        if (state.ItemCount >= TableSize)
            break;
        state.QueryIds[state.ItemCount] = id;
        ++state.ItemCount;
    }
    SetBrack();
}

QList<WriteItem> SettingsPage::WriteItems(QStringList& problems) {
    return WriteItemsOf(
        rows_, State().ParamStore, [this](int slot) { return PresetValue(slot); }, problems);
}

std::optional<QList<WriteItem>> SettingsPage::CheckedWriteItems() {
    PrepareWrite();
    QStringList problems;
    QList<WriteItem> items = WriteItems(problems);
    if (!problems.isEmpty()) {
        Notify(problems.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    return items;
}

void SettingsPage::TakeWriteItems(const QList<WriteItem>& items) {
    TakeWriteList(State(), items);
    if (!State().CurrentFile.isEmpty() && saveCommand_)
        saveCommand_();
    SetBrack();
}

bool SettingsPage::BuildWriteList() {
    const std::optional<QList<WriteItem>> items = CheckedWriteItems();
    if (items)
        TakeWriteItems(*items);
    return items.has_value();
}

void SettingsPage::StartQuery() {
    services_.session.Halt();
    BuildQueryList();
    lastJob_ = &queryJob_;
    queryJob_.Start();
}

void SettingsPage::StartWrite() {
    if (!CheckBeforeWrite())
        return;
    const std::optional<QList<WriteItem>> items = CheckedWriteItems();
    if (!items)
        return; // told; nothing taken, nothing sent, other jobs go on
    services_.session.Halt();
    TakeWriteItems(*items);
    if (!services_.link.IsOpen())
        return; // offline: the values live in the store (and the file); nothing to report
    State().RepowerPending = true;
    lastJob_ = &writeJob_;
    writeJob_.Start();
}

void SettingsPage::ShowHelp() {
    Notify(PageTexts::HelpMessage);
}

bool SettingsPage::SendQueryItem(int index) {
    services_.link.SendFrame(MakeReadCommand(State().QueryIds[index]));
    return true;
}

void SettingsPage::FinishQuery() {
    UpdataChange();
    Notify(description_.queryDone);
}

void SettingsPage::FinishWrite() {
    Notify(description_.writeDone);
    OnWriteDone();
}

bool SettingsPage::IsBusy() const {
    return queryJob_.IsRunning() || writeJob_.IsRunning();
}

void SettingsPage::Notify(const QString& text) {
    services_.prompts.Message(text);
}

void SettingsPage::closeEvent(QCloseEvent* event) {
    // Pages live until the program ends: closing only hides them, values and timers stay.
    HideInsteadOfClosing(*this, *event);
}

} // namespace mv47
