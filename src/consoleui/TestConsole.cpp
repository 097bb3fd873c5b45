/*
 * Runs the test console window: the constructor builds the controls, creates the log, the
 * received-data display and the repeated send, arranges the rows from the store and wires the
 * buttons to SendData, PollPassive, ClearLog and SaveRecord. Every frame sent by SendData or shown
 * by the display passes through AddEntry, which writes it to the log view and the record and
 * refreshes the byte counters. Sends and polls first make the console the link's task. Closing
 * asks to save an unsaved record and stops the repeated send; window activations queue the repower
 * reminder.
 */
#include "consoleui/TestConsole.h"

#include "core/StoreSlots.h"
#include "files/FileCommands.h"
#include "link/LinkTexts.h"
#include "protocol/ParamText.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleSend.h"
#include "console/ConsoleTexts.h"
#include "console/ReadableText.h"
#include "consoleui/ReceivedDataDisplay.h"
#include "consoleui/RepeatedSend.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mv47 {

namespace {

// True only for the ANSI and UTF-8 ids; any other id, including -1 for none checked, is false.
bool EndsTextLines(int formatId) {
    return formatId == int(TextFormat::Ansi) || formatId == int(TextFormat::Utf8);
}

} // namespace

TestConsole::TestConsole(const ToolServices& services, QWidget* parent)
    : QWidget(parent), services_(services), controls_(BuildConsoleControls(*this)) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(ConsoleTexts::Caption);
    // Closing deletes the window, which destroys display_ (dropping its parser connection) and
    // repeat_ with it.
    setAttribute(Qt::WA_DeleteOnClose);

    log_ = std::make_unique<ConsoleLog>(*controls_.log);
    const ConsoleSide& receive = controls_.receive;
    // The display's logger passes received frames through AddEntry, so they reach the same log,
    // record and counters as sent ones.
    display_ = std::make_unique<ReceivedDataDisplay>(
        services_.state, services_.parser,
        ReceiveControls{receive.passiveAddress, receive.identityAddress, receive.phone,
                        receive.kind, receive.data, receive.format},
        [this](const QByteArray& frame, bool cut) { AddEntry(Direction::Received, frame, cut); });
    // Each repetition calls SendData, so it reads the send controls as they are at that tick.
    repeat_ = std::make_unique<RepeatedSend>(controls_.sendExtras, services_,
                                             [this] { return SendData(); });

    // Runs before the kind lists' signals are connected below, and calls ApplyKindRows itself for
    // each list it fills.
    Arrange();
    ShowCounters();

    const ConsoleSide& send = controls_.send;
    const SendExtras& extras = controls_.sendExtras;
    connect(send.command, &QPushButton::clicked, this, &TestConsole::SendData);
    connect(send.data, &QLineEdit::returnPressed, this, &TestConsole::SendData);
    connect(receive.command, &QPushButton::clicked, this, &TestConsole::PollPassive);
    connect(controls_.clear, &QPushButton::clicked, this, &TestConsole::ClearLog);
    connect(log_.get(), &ConsoleLog::DoubleClicked, this, &TestConsole::ClearLog);
    connect(controls_.saveRecord, &QPushButton::clicked, this, &TestConsole::SaveRecord);
    // The line ending belongs to text read in a byte encoding.
    extras.lineEnding->setEnabled(EndsTextLines(send.format->checkedId()));
    // idToggled fires for both the unchecked and the checked button; only the checked id decides.
    connect(send.format, &QButtonGroup::idToggled, this, [extras](int id, bool checked) {
        if (checked)
            extras.lineEnding->setEnabled(EndsTextLines(id));
    });
    // Also when the display selects the kind of a received frame.
    for (const ConsoleSide* side : {&controls_.send, &controls_.receive}) {
        connect(side->kind, &QComboBox::currentIndexChanged, this,
                [this, side] { ApplyKindRows(*side); });
    }
}

TestConsole::~TestConsole() = default;

void TestConsole::Arrange() {
    const ModuleFraming framing = FramingOf(services_.state.Params);
    const ModeLayout layout = LayoutFor(framing.mode);
    // Only a passive module waits to be asked for its data.
    controls_.receive.command->setEnabled(framing.passive);
    for (const ConsoleSide* side : {&controls_.send, &controls_.receive}) {
        side->passiveRow.SetShown(framing.passive);
        // For a mode without an arranged layout only the passive row changes; the other rows stay
        // as designed, all shown.
        if (!layout.arranged)
            continue;
        side->kindRow.SetShown(!layout.kinds.isEmpty());
        side->phoneRow.SetShown(layout.phoneRows);
        side->identityRow.SetShown(layout.identityRows);
        if (layout.kinds.isEmpty())
            continue;
        // Blocked while refilling so clear and addItems do not run handlers on a partial list;
        // ApplyKindRows runs once below for entry 0.
        const QSignalBlocker quiet(side->kind);
        side->kind->clear();
        side->kind->addItems(layout.kinds);
        side->kind->setCurrentIndex(0);
        ApplyKindRows(*side);
    }
}

void TestConsole::ApplyKindRows(const ConsoleSide& side) {
    const auto kind = KindOf(side.kind->currentText());
    // A text KindOf does not know leaves the rows as they are.
    if (!kind)
        return;
    const KindRows rows = RowsFor(*kind);
    side.phoneRow.SetShown(rows.phone);
    side.identityRow.SetShown(rows.identity);
}

void TestConsole::OnActivated() {
    // Cleared as it is read: the boxes' own activations must not show the reminder again.
    if (!services_.session.TakeRepowerReminder())
        return;
    services_.prompts.Message(ConsoleTexts::RepowerNeeded, ConsoleTexts::RepowerTitle);
    services_.prompts.Message(ConsoleTexts::RepowerWait, ConsoleTexts::RepowerTitle);
}

bool TestConsole::SendData() {
    const ConsoleSide& send = controls_.send;
    SendRequest request;
    request.format = TextFormat(send.format->checkedId());
    request.text = send.data->text();
    request.ending = LineEnding(controls_.sendExtras.lineEnding->currentIndex());
    request.frame.framing = FramingOf(services_.state.Params);
    request.frame.kind = KindOf(send.kind->currentText());
    request.frame.passiveAddress = send.passiveAddress->text();
    request.frame.identityAddress = send.identityAddress->text();
    request.frame.phone = send.phone->text();
    const BytesOrFailure frame = SendBytesFor(request);
    // Checks run in order: an invalid request warns, an empty frame returns silently, a closed
    // port warns; only past all three does the link change hands and the bytes go out and get
    // logged.
    if (frame.Failed()) {
        services_.prompts.Warning(frame.failure);
        return false;
    }
    if (frame.bytes.isEmpty())
        return false; // no header and no data: nothing to send or log
    if (!services_.link.IsOpen()) {
        services_.prompts.Warning(LinkTexts::PortClosed); // nothing leaves, nothing is logged
        return false;
    }
    TakeOverLink();
    services_.link.SendBytes(frame.bytes);
    AddEntry(Direction::Sent, frame.bytes);
    return true;
}

void TestConsole::PollPassive() {
    // Does nothing for an active module; Arrange also disables the button for one.
    if (!FramingOf(services_.state.Params).passive)
        return;
    const BytesOrFailure poll = BuildPollFrame(controls_.receive.passiveAddress->text());
    if (poll.Failed()) {
        services_.prompts.Warning(poll.failure);
        return;
    }
    TakeOverLink();
    // The poll itself is not added to the log or the record.
    services_.link.SendBytes(poll.bytes);
}

void TestConsole::TakeOverLink() {
    // A page, wizard or Set all job still running would otherwise go on sending commands, and
    // the module's answers would be shown here as user data.
    services_.session.Serve(TaskCode::ConsoleReceive);
}

void TestConsole::AddEntry(Direction direction, const QByteArray& bytes, bool cut) {
    // The log shows text in the receive side's encoding; qMax turns -1 (nothing checked) into 0,
    // HEX.
    const auto shownAs = TextFormat(qMax(0, controls_.receive.format->checkedId()));
    ConsoleEntry entry{services_.prompts.CurrentTime(), direction, bytes,
                       ReadableText(bytes, shownAs), cut};
    // The view gets only the entry's line start, cut to EntryShownLength; the record keeps the
    // full entry for saving.
    log_->AddEntry(EntryLineStart(entry, ConsoleLog::EntryShownLength));
    record_.Add(std::move(entry));
    ShowCounters();
}

void TestConsole::ShowCounters() {
    controls_.sentCount->setText(ConsoleTexts::SentCount.arg(record_.SentBytes()));
    controls_.receivedCount->setText(ConsoleTexts::ReceivedCount.arg(record_.ReceivedBytes()));
}

void TestConsole::ClearLog() {
    log_->Clear();
    record_.Clear();
    ShowCounters();
}

RecordHeader TestConsole::HeaderNow() const {
    const SerialLink& link = services_.link;
    const ParameterModel& params = services_.state.Params;
    // Port name and settings are blank while the link is closed.
    return {QDateTime(QDate::currentDate(), services_.prompts.CurrentTime()),
            link.IsOpen() ? link.Address().Name() : QString(),
            link.IsOpen() ? link.Settings() : QString(), ParamText(params, Slot::ModuleVersion),
            ParamText(params, Slot::IdentityAddress)};
}

bool TestConsole::SaveRecord() {
    using namespace ConsoleTexts;
    const RecordHeader header = HeaderNow();
    const auto path = services_.prompts.SaveFile(
        SaveRecordTitle, RecordFilter,
        ProposedRecordName(header.savedAt, DefaultFileName(services_.state)));
    if (!path)
        return false;
    // An existing file is replaced only after the user agrees; declining returns false as a cancel
    // does.
    if (QFileInfo::exists(*path) &&
        !services_.prompts.Question(ReplaceRecordFile.arg(QFileInfo(*path).fileName())))
        return false;
    if (!record_.SaveTo(*path, header)) {
        services_.prompts.Warning(SaveRecordFailed);
        return false;
    }
    return true;
}

void TestConsole::RemindAfterEvent() {
    // After the event: the window is on screen before a box covers it.
    QMetaObject::invokeMethod(this, &TestConsole::OnActivated, Qt::QueuedConnection);
}

bool TestConsole::event(QEvent* event) {
    // Every activation queues a check; OnActivated shows boxes only while the reminder flag is
    // set.
    if (event->type() == QEvent::WindowActivate)
        RemindAfterEvent();
    return QWidget::event(event);
}

void TestConsole::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first show queues the reminder as well; later shows rely on activation alone.
    if (!shownOnce_) {
        shownOnce_ = true;
        RemindAfterEvent();
    }
}

bool TestConsole::MayClose() {
    // An empty record or one already saved closes without asking.
    if (record_.IsEmpty() || record_.IsSaved())
        return true;
    switch (services_.prompts.AskToSave(ConsoleTexts::CloseUnsaved)) {
    case SaveChoice::Save:
        // A cancelled or failed save keeps the window open.
        return SaveRecord();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void TestConsole::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    // Stopped only once closing is certain; a refused close leaves the repetition running.
    repeat_->Stop();
    QWidget::closeEvent(event);
}

} // namespace mv47
