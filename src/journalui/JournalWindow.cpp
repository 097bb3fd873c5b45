/*
 * Builds the journal window: a row of filters, the run tree, a note label and three buttons. Every
 * path into showing data goes through Reload. These are filter changes, the refresh button,
 * showEvent, and Journal::Written while the window is visible. Reload first refills the module and
 * port choices from the reader, then reads runs through JournalReader with Filter(), fills the
 * tree and sets the note. reloading_ keeps the refill from starting nested reloads. shown_ keeps
 * the last runs read, which the CSV export writes.
 */
#include "journalui/JournalWindow.h"

#include "journal/Journal.h"
#include "journal/JournalExport.h"
#include "journal/JournalTexts.h"
#include "journalui/JournalTree.h"
#include "journalui/JournalWindowTexts.h"
#include "platform/UserPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mv47 {

namespace {

// The earliest day a date filter offers; it stands for "any day".
const QDate AnyDay(2000, 1, 1);

// The minimum date doubles as "any day": QDateEdit shows the special value text at its minimum,
// and DayOf turns that date back into a null QDate.
QDateEdit* MakeDateEdit(QWidget* parent, const QString& name) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(AnyDay);
    edit->setSpecialValueText(JournalWindowTexts::AnyDay);
    edit->setDate(AnyDay);
    return edit;
}

// Every list starts with All at index 0. Filter treats index 0, or the All text for the module, as
// no filter.
QComboBox* MakeList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItem(JournalWindowTexts::All);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// With a buddy, the caption's & mnemonic moves focus to its control.
QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QDate DayOf(const QDateEdit& edit) {
    // At the minimum date this yields a null QDate, which leaves that end of the range open. Any
    // other date is passed on unchanged.
    return edit.date() == AnyDay ? QDate() : edit.date();
}

} // namespace

JournalWindow::JournalWindow(QString path, UserPrompts& prompts, const Journal* live,
                             QWidget* parent)
    : QWidget(parent), path_(std::move(path)), prompts_(prompts), reader_(path_) {
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(JournalWindowTexts::Title);
    BuildControls();
    ConnectControls();
    // Written reloads only while the window is visible. A hidden window catches up in showEvent
    // instead.
    if (live)
        connect(live, &Journal::Written, this, [this] {
            if (isVisible())
                Reload();
        });
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::BuildControls() {
    since_ = MakeDateEdit(this, QStringLiteral("since"));
    until_ = MakeDateEdit(this, QStringLiteral("until"));
    module_ = MakeList(this, QStringLiteral("module"));
    // The module list is editable so a module not in the list can be typed. NoInsert keeps typed
    // text from being added as an entry.
    module_->setEditable(true);
    module_->setInsertPolicy(QComboBox::NoInsert);
    port_ = MakeList(this, QStringLiteral("port"));
    outcome_ = MakeList(this, QStringLiteral("outcome"));
    const JournalWording wording = ShownJournalWording();
    // Each entry carries int(outcome) as its data, and Filter reads it back from there. The
    // display order shown here is therefore free of the enum's order.
    for (const RowOutcome outcome :
         {RowOutcome::Confirmed, RowOutcome::Failed, RowOutcome::Stopped, RowOutcome::Read})
        outcome_->addItem(wording.Of(outcome), int(outcome));

    auto* filters = new QHBoxLayout;
    for (const auto& [text, control] :
         {std::pair<QString, QWidget*>{JournalWindowTexts::Since, since_},
          {JournalWindowTexts::Until, until_},
          {JournalWindowTexts::Module, module_},
          {JournalWindowTexts::Port, port_},
          {JournalWindowTexts::Outcome, outcome_}}) {
        filters->addWidget(Caption(this, text, control));
        filters->addWidget(control);
    }
    filters->addStretch(1);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("runs"));
    PrepareJournalTree(*tree_);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    // These object names are how ConnectControls finds the buttons with findChild. Renaming one
    // here leaves that button unconnected.
    for (const auto& [name, text] :
         {std::pair<QString, QString>{QStringLiteral("refresh"), JournalWindowTexts::Refresh},
          {QStringLiteral("copy"), JournalWindowTexts::Copy},
          {QStringLiteral("exportCsv"), JournalWindowTexts::ExportCsv}})
        buttons->addWidget(MakeButton(this, name, text));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
}

void JournalWindow::ConnectControls() {
    // Clearing and refilling the lists in FillChoices emits their change signals. The guard stops
    // those signals from starting a Reload inside Reload.
    const auto reload = [this] {
        if (!reloading_)
            Reload();
    };
    connect(since_, &QDateEdit::dateChanged, this, reload);
    connect(until_, &QDateEdit::dateChanged, this, reload);
    connect(module_, &QComboBox::currentTextChanged, this, reload);
    connect(port_, &QComboBox::currentIndexChanged, this, reload);
    connect(outcome_, &QComboBox::currentIndexChanged, this, reload);
    connect(findChild<QPushButton*>(QStringLiteral("refresh")), &QPushButton::clicked, this,
            &JournalWindow::Reload);
    connect(findChild<QPushButton*>(QStringLiteral("copy")), &QPushButton::clicked, this,
            &JournalWindow::CopySelected);
    connect(findChild<QPushButton*>(QStringLiteral("exportCsv")), &QPushButton::clicked, this,
            &JournalWindow::ExportCsv);
    // WidgetShortcut makes the copy key act only while the tree has focus.
    auto* copy = new QShortcut(QKeySequence::Copy, tree_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &JournalWindow::CopySelected);
}

JournalFilter JournalWindow::Filter() const {
    JournalFilter filter;
    filter.since = DayOf(*since_);
    filter.until = DayOf(*until_);
    // Typed text is trimmed. Text equal to All, including All typed by hand, sets no module
    // filter.
    const QString module = module_->currentText().trimmed();
    if (module != JournalWindowTexts::All)
        filter.module = module;
    if (port_->currentIndex() > 0)
        filter.port = port_->currentText();
    if (outcome_->currentIndex() > 0)
        filter.outcome = RowOutcome(outcome_->currentData().toInt());
    // Asks for at most ShownRuns (1000) runs, the newest. The reading reports when more matched
    // through `cut`.
    filter.newestRuns = ShownRuns;
    return filter;
}

void JournalWindow::FillChoices(QComboBox& list, const QStringList& values) {
    // The choice is read before clear() loses it. An editable list gets the text back even if the
    // value has left the journal. Otherwise findText returns -1 for a vanished value, and max()
    // falls back to index 0, All.
    const QString chosen = list.currentText();
    list.clear();
    list.addItem(JournalWindowTexts::All);
    list.addItems(values);
    if (list.isEditable())
        list.setEditText(chosen);
    else
        list.setCurrentIndex(std::max(0, list.findText(chosen)));
}

void JournalWindow::Reload() {
    // The guard spans only the refill. The read below uses the choices as they are once restored.
    reloading_ = true;
    FillChoices(*module_, reader_.Modules());
    FillChoices(*port_, reader_.Ports());
    reloading_ = false;

    const JournalReading reading = reader_.Read(Filter());
    shown_ = reading.runs;
    FillJournalTree(*tree_, shown_, ShownJournalWording());
    // A read trouble takes precedence over the cut and empty notes; otherwise the note is cleared.
    if (reading.trouble) {
        note_->setText(JournalWindowTexts::Unreadable.arg(
            QDir::toNativeSeparators(path_),
            ShownJournalWording().troubleKinds[int(reading.trouble->kind)]));
    } else if (reading.cut) {
        note_->setText(JournalWindowTexts::Cut.arg(ShownRuns));
    } else if (shown_.isEmpty()) {
        note_->setText(JournalWindowTexts::Empty);
    } else {
        note_->clear();
    }
}

void JournalWindow::ExportCsv() {
    const std::optional<QString> path =
        prompts_.SaveFile(JournalWindowTexts::ExportTitle, JournalWindowTexts::CsvFilter,
                          JournalWindowTexts::CsvName);
    if (!path)
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // write or commit leaves any existing file as it was and warns with errorString.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(JournalCsv(shown_, ShownJournalWording())) < 0 || !file.commit()) {
        prompts_.Warning(JournalWindowTexts::ExportFailed.arg(QDir::toNativeSeparators(*path),
                                                              file.errorString()),
                         JournalWindowTexts::ExportTitle);
    }
}

void JournalWindow::CopySelected() {
    const QString text = SelectedJournalLines(*tree_);
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void JournalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show reads the file afresh, so a window reopened after jobs ran shows their runs.
    Reload();
}

} // namespace mv47
