#include "pages/SettingsPage.h"

#include "pages/ChangeMark.h"
#include "protocol/CommandFrame.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace mv47 {

namespace {

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

SettingsPage::SettingsPage(const ToolServices& services, PageDescription description,
                           QWidget* parent)
    : QWidget(parent), services_(services), description_(std::move(description)),
      timer1_(services.timers.CreateTimer(SenderIntervalMs, [this] { OnQuerySender(); })),
      timer2_(services.timers.CreateTimer(WatchdogIntervalMs, [this] { OnQueryWatchdog(); })),
      timer3_(services.timers.CreateTimer(SenderIntervalMs, [this] { OnWriteSender(); })),
      timer4_(services.timers.CreateTimer(WatchdogIntervalMs, [this] { OnWriteWatchdog(); })) {
    setObjectName(description_.objectName);
    setWindowTitle(description_.caption);

    layout_ = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* setButton = MakeButton(QStringLiteral("Command3"), PageTexts::SetButton, this);
    QPushButton* queryButton = MakeButton(QStringLiteral("Command2"), PageTexts::QueryButton, this);
    QPushButton* helpButton = MakeButton(QStringLiteral("Command1"), PageTexts::HelpButton, this);
    buttons->addWidget(setButton);
    buttons->addWidget(queryButton);
    buttons->addWidget(helpButton);
    layout_->addLayout(buttons);
    connect(setButton, &QPushButton::clicked, this, &SettingsPage::StartWrite);
    connect(queryButton, &QPushButton::clicked, this, &SettingsPage::StartQuery);
    connect(helpButton, &QPushButton::clicked, this, &SettingsPage::ShowHelp);

    JobWalkerRegistry& walkers = services_.parser.Walkers();
    walkers.Register(
        description_.queryTask, [this] { OnAnswer(*timer1_); }, [this] { StopJob(); });
    walkers.Register(
        description_.writeTask, [this] { OnAnswer(*timer3_); }, [this] { StopJob(); });
}

SettingsPage::~SettingsPage() {
    JobWalkerRegistry& walkers = services_.parser.Walkers();
    walkers.Unregister(description_.queryTask);
    walkers.Unregister(description_.writeTask);
}

void SettingsPage::AddContent(QWidget* content) {
    layout_->insertWidget(layout_->count() - 1, content);
}

void SettingsPage::UpdataChange() {
    FillFromStore();
    SetBrack();
}

void SettingsPage::SetBrack() {
    for (QWidget* control : EditableControls())
        ClearMark(control);
}

void SettingsPage::BuildQueryList() {
    SharedState& state = State();
    state.ItemCount = 0;
    for (const QString& id : QueryIdentifiers()) {
        if (state.ItemCount >= TableSize)
            break;
        state.QueryIds[state.ItemCount] = id;
        ++state.ItemCount;
    }
    SetBrack();
}

void SettingsPage::BuildWriteList() {
    SharedState& state = State();
    state.ItemCount = 0;
    for (const WriteItem& item : WriteItems()) {
        if (state.ItemCount >= TableSize)
            break;
        state.WriteIds[state.ItemCount] = item.id;
        state.WriteValues[state.ItemCount] = item.value;
        if (item.slot >= 0 && item.slot < TableSize)
            state.ParamStore[item.slot] = item.display;
        ++state.ItemCount;
    }
    if (!state.CurrentFile.isEmpty() && saveCommand_)
        saveCommand_();
    SetBrack();
}

void SettingsPage::StartQuery() {
    services_.parser.Walkers().StopAll();
    BuildQueryList();
    State().LinkTask = description_.queryTask;
    autoWrite_ = 0;
    autoCount_ = 0;
    timer1_->Arm();
}

void SettingsPage::StartWrite() {
    if (!CheckBeforeWrite())
        return;
    services_.parser.Walkers().StopAll();
    BuildWriteList();
    if (!services_.link.IsOpen())
        return; // offline: the values live in the store (and the file); nothing to report
    SharedState& state = State();
    state.LinkTask = description_.writeTask;
    state.RepowerPending = true;
    autoWrite_ = 0;
    autoCount_ = 0;
    timer3_->Arm();
}

void SettingsPage::ShowHelp() {
    Notify(PageTexts::HelpMessage);
}

void SettingsPage::OnQuerySender() {
    timer1_->Disarm();
    timer2_->Disarm();
    if (autoWrite_ < State().ItemCount) {
        services_.link.SendFrame(MakeReadCommand(State().QueryIds[autoWrite_]));
        timer2_->Arm();
        return;
    }
    UpdataChange();
    Notify(description_.queryDone);
}

void SettingsPage::OnQueryWatchdog() {
    timer2_->Disarm();
    if (CountTry()) {
        timer1_->Arm();
        timer2_->Arm();
        return;
    }
    timer1_->Disarm();
    Notify(description_.queryFailed);
}

void SettingsPage::OnWriteSender() {
    timer3_->Disarm();
    timer4_->Disarm();
    const SharedState& state = State();
    if (autoWrite_ >= state.ItemCount) {
        Notify(description_.writeDone);
        OnWriteDone();
        return;
    }
    const QString& id = state.WriteIds[autoWrite_];
    const CommandFrame frame = MakeWriteCommand(id, state.WriteValues[autoWrite_]);
    if (!frame.Fits()) {
        Notify(PageTexts::ValueTooLong(id));
        return; // the job stops here; the items before it are written
    }
    services_.link.SendFrame(frame);
    timer4_->Arm();
}

void SettingsPage::OnWriteWatchdog() {
    timer4_->Disarm();
    if (CountTry()) {
        timer3_->Arm();
        timer4_->Arm();
        return;
    }
    timer3_->Disarm();
    Notify(description_.writeFailed);
}

void SettingsPage::OnAnswer(Timer& sender) {
    // Every answered item starts the count afresh, so an earlier silence never shortens a later
    // cycle. A late answer after the end steps on as well, as the task code still names this page.
    autoCount_ = 0;
    if (autoWrite_ < std::numeric_limits<qint16>::max())
        ++autoWrite_;
    sender.Arm();
}

bool SettingsPage::CountTry() {
    if (autoCount_ < std::numeric_limits<quint8>::max())
        ++autoCount_;
    return autoCount_ < MaxTries;
}

void SettingsPage::StopJob() {
    timer1_->Disarm();
    timer2_->Disarm();
    timer3_->Disarm();
    timer4_->Disarm();
}

bool SettingsPage::IsBusy() const {
    return timer1_->IsArmed() || timer2_->IsArmed() || timer3_->IsArmed() || timer4_->IsArmed();
}

void SettingsPage::Notify(const QString& text) {
    services_.prompts.Message(text);
}

void SettingsPage::ConnectActivation(QMdiArea* area) {
    connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* window) {
        if (window == nullptr)
            return;
        if (auto* page = qobject_cast<SettingsPage*>(window->widget()))
            page->OnActivated();
    });
}

void SettingsPage::closeEvent(QCloseEvent* event) {
    // Pages live until the program ends: closing only hides them, values and timers stay.
    event->ignore();
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->hide();
    else
        hide();
}

void SettingsPage::TrackChanges(QLineEdit* edit) {
    connect(edit, &QLineEdit::textChanged, edit, [edit] { MarkChanged(edit); });
}

void SettingsPage::TrackChanges(QComboBox* list) {
    connect(list, &QComboBox::currentIndexChanged, list, [list] { MarkChanged(list); });
}

void SettingsPage::TrackChanges(QAbstractButton* button) {
    connect(button, &QAbstractButton::toggled, button, [button] { MarkChanged(button); });
}

} // namespace mv47
