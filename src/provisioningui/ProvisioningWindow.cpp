/*
 * Drives a station that writes a template parameter file to one attached module after another, and
 * shows each outcome. The constructor builds the widgets and then wires the signals: the buttons
 * go to ChooseTemplate and Next, the station's StepChanged goes to the step label and its Finished
 * goes to ShowResult, and a live Journal's Written signal, if one is given, goes to Reload. Next
 * does nothing while the station is busy, and it asks for a template first if none is set. Reload
 * rereads today's file-write runs from the journal file at journalPath_ and recounts the finished
 * ones.
 */
#include "provisioningui/ProvisioningWindow.h"

#include "files/FileTexts.h"
#include "journal/Journal.h"
#include "journal/JournalQuery.h"
#include "journal/JournalTexts.h"
#include "journalui/JournalTree.h"
#include "platform/UserPrompts.h"
#include "protocol/ParamTable.h"
#include "provisioningui/ProvisioningTexts.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mv47 {

namespace {

// "心跳时间：30 → 45" for each of the first `count` differences.
QStringList ChangeLines(const QList<ParamDifference>& differences, int count) {
    // Stops at whichever is smaller, count or the list size. Each line names the parameter through
    // its slot, then gives the module's value before and the file's value written, e.g. "30 → 45".
    QStringList lines;
    for (int index = 0; index < count && index < differences.size(); ++index) {
        const ParamDifference& difference = differences[index];
        const ParamSpec* param = FindParamBySlot(difference.slot);
        lines << ProvisioningTexts::Change.arg(ParamNameOf(param->id.toString()), difference.module,
                                               difference.file);
    }
    return lines;
}

// Changes only the WindowText role, on a copy of the label's palette, so the label's other colours
// stay as they were.
void ShowLarge(QLabel& label, const QString& text, const QColor& colour) {
    label.setText(text);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

ProvisioningWindow::ProvisioningWindow(ProvisioningStation& station, UserPrompts& prompts,
                                       QString journalPath, const Journal* live, QWidget* parent)
    : QWidget(parent), station_(station), prompts_(prompts), journalPath_(std::move(journalPath)) {
    setObjectName(QStringLiteral("ProvisioningWindow"));
    setWindowTitle(ProvisioningTexts::Title);
    BuildControls();
    connect(choose_, &QPushButton::clicked, this, &ProvisioningWindow::ChooseTemplate);
    connect(next_, &QPushButton::clicked, this, &ProvisioningWindow::Next);
    connect(&station_, &ProvisioningStation::StepChanged, step_, &QLabel::setText);
    connect(&station_, &ProvisioningStation::Finished, this, &ProvisioningWindow::ShowResult);
    if (live)
        connect(live, &Journal::Written, this, &ProvisioningWindow::Reload);
    // Shows the template the station already holds as soon as the window opens, in the platform's
    // own path separators.
    template_->setText(QDir::toNativeSeparators(station_.TemplatePath()));
    // Fills today's count and runs once at start. After that, only the live journal's Written
    // signal, when given, refreshes them.
    Reload();
}

void ProvisioningWindow::BuildControls() {
    auto* templateLabel = new QLabel(ProvisioningTexts::Template, this);
    template_ = new QLineEdit(this);
    template_->setObjectName(QStringLiteral("TemplatePath"));
    template_->setReadOnly(true);
    templateLabel->setBuddy(template_);
    choose_ = new QPushButton(ProvisioningTexts::ChooseTemplate, this);
    choose_->setObjectName(QStringLiteral("ChooseTemplate"));

    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("Result"));
    result_->setAlignment(Qt::AlignCenter);
    QFont large = result_->font();
    // Four times the label's default point size, and bold, for the large 成功 or 失败.
    large.setPointSizeF(large.pointSizeF() * 4);
    large.setBold(true);
    result_->setFont(large);
    step_ = new QLabel(ProvisioningTexts::Waiting, this);
    step_->setObjectName(QStringLiteral("Step"));
    step_->setAlignment(Qt::AlignCenter);
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("Detail"));
    detail_->setWordWrap(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detail_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    next_ = new QPushButton(ProvisioningTexts::Next, this);
    next_->setObjectName(QStringLiteral("Next"));
    // Default button of the window. Return and Enter are also handled directly in keyPressEvent.
    next_->setDefault(true);

    todayCount_ = new QLabel(this);
    todayCount_->setObjectName(QStringLiteral("TodayCount"));
    auto* runsLabel = new QLabel(ProvisioningTexts::TodayRuns, this);
    todayRuns_ = new QTreeWidget(this);
    todayRuns_->setObjectName(QStringLiteral("TodayRuns"));
    // The shared journal helper sets up the tree here, and Reload later fills it through
    // FillJournalTree.
    PrepareJournalTree(*todayRuns_);
    runsLabel->setBuddy(todayRuns_);

    auto* top = new QHBoxLayout;
    top->addWidget(templateLabel);
    top->addWidget(template_, 1);
    top->addWidget(choose_);

    auto* outcome = new QVBoxLayout;
    outcome->addWidget(result_);
    outcome->addWidget(step_);
    outcome->addWidget(detail_, 1);
    outcome->addWidget(next_);

    auto* today = new QVBoxLayout;
    today->addWidget(todayCount_);
    today->addWidget(runsLabel);
    today->addWidget(todayRuns_, 1);

    auto* body = new QHBoxLayout;
    // The outcome column gets two parts of the width and the day's runs get three.
    body->addLayout(outcome, 2);
    body->addLayout(today, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
}

void ProvisioningWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window (the boxes in it pass it on) sets up the next module.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Next();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProvisioningWindow::ChooseTemplate() {
    const std::optional<QString> chosen = prompts_.OpenFile(
        ProvisioningTexts::ChooseTitle, FileTexts::DialogFilter, station_.TemplatePath());
    // A cancelled dialog (nullopt) or an empty path leaves the current template as it was.
    if (!chosen || chosen->isEmpty())
        return;
    // SetTemplate returns a problem text when it refuses the file. The warning is then shown, and
    // the line edit keeps the old path.
    if (const std::optional<QString> problem = station_.SetTemplate(*chosen)) {
        prompts_.Warning(*problem);
        return;
    }
    // Shows the path the station now holds, not the raw string that was chosen.
    template_->setText(QDir::toNativeSeparators(station_.TemplatePath()));
}

void ProvisioningWindow::Next() {
    // Presses that come while a module is being set up are ignored, so a second Enter starts no
    // second run.
    if (station_.IsBusy())
        return;
    // With no template set, the first press opens the chooser. If the user cancels or the file is
    // refused, no run starts.
    if (station_.TemplatePath().isEmpty()) {
        ChooseTemplate();
        if (station_.TemplatePath().isEmpty())
            return;
    }
    // Clears the previous module's outcome before the station starts. The step label follows the
    // run through StepChanged.
    result_->clear();
    detail_->clear();
    station_.Next();
}

void ProvisioningWindow::ShowResult(const StationResult& result) {
    using Kind = StationResult::Kind;
    // Matching and Written both count as success. Only Failed shows 失败, in red.
    const bool ok = result.kind != Kind::Failed;
    ShowLarge(*result_, ok ? ProvisioningTexts::Success : ProvisioningTexts::Failure,
              ok ? QColor(0, 128, 0) : QColor(192, 0, 0));
    QStringList lines;
    // The port line appears only when the station reported a port, so a failure before any module
    // was found shows none.
    if (!result.port.isEmpty())
        lines << ProvisioningTexts::FoundOn.arg(result.port);
    switch (result.kind) {
    case Kind::Matching:
        lines << ProvisioningTexts::Matching;
        break;
    case Kind::Written:
        // The count line gives the total number of differences, but only the first `confirmed` of
        // them are listed as change lines.
        lines << ProvisioningTexts::WrittenCount.arg(result.differences.size());
        lines << ChangeLines(result.differences, result.confirmed);
        break;
    case Kind::Failed:
        lines << result.reason;
        // After a failure, the changes already confirmed are listed under ConfirmedBefore. With
        // none confirmed, only the reason is shown.
        if (result.confirmed > 0) {
            lines << ProvisioningTexts::ConfirmedBefore;
            lines << ChangeLines(result.differences, result.confirmed);
        }
        break;
    }
    detail_->setText(lines.join(QLatin1Char('\n')));
    // Returns to the waiting prompt, ready for the next Enter.
    step_->setText(ProvisioningTexts::Waiting);
}

void ProvisioningWindow::Reload() {
    JournalFilter filter;
    // Reads only runs from today's date onward, by the local clock.
    filter.since = QDate::currentDate();
    QList<JournalRun> runs = JournalReader(journalPath_).Read(filter).runs;
    // Keeps file-write runs only. Runs of any other kind in the journal are neither counted nor
    // listed.
    runs.removeIf([](const JournalRun& run) { return run.info.kind != RunKind::FileWrite; });
    // Counts the runs whose end outcome is Done. For example, three file-write runs today, two
    // Done and one failed, show 今日完成：2 个模块 while all three are listed.
    const auto done = std::count_if(runs.begin(), runs.end(), [](const JournalRun& run) {
        return run.end.outcome == RunOutcome::Done;
    });
    todayCount_->setText(ProvisioningTexts::TodayCount.arg(done));
    FillJournalTree(*todayRuns_, runs, ShownJournalWording());
}

} // namespace mv47
