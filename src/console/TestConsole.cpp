/*
 * Wires the console window. The constructor builds the widgets, hands the receive side's controls
 * to the received-data display and arranges the rows from the store's application mode and passive
 * flag. Both sides share ApplyKindRows: Arrange calls it directly, and each kind list's index
 * change calls it again. Sending and polling both build a frame and show any failure in a message
 * box; otherwise they stop running command walkers and set the link task before writing. The
 * repower reminder is queued from the first show and from every activation, so its boxes come
 * after the window.
 */
#include "console/TestConsole.h"

#include "console/ConsoleFrames.h"
#include "console/ConsoleModes.h"
#include "console/ConsolePayload.h"
#include "console/ConsoleTexts.h"
#include "console/ReceivedDataDisplay.h"
#include "core/StoreSlots.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace mv47 {

TestConsole::TestConsole(const ToolServices& services, QWidget* parent)
    : QWidget(parent), services_(services), controls_(BuildConsoleControls(*this)) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(ConsoleTexts::Caption);
    setAttribute(Qt::WA_DeleteOnClose);

    // The log must exist before the display, which is given a reference to it.
    log_ = std::make_unique<ConsoleLog>(*controls_.log);
    const ConsoleSide& receive = controls_.receive;
    display_ = std::make_unique<ReceivedDataDisplay>(
        services_.state, services_.prompts, services_.parser, *log_,
        ReceiveControls{receive.passiveAddress, receive.identityAddress, receive.phone,
                        receive.kind, receive.data, receive.format});

    Arrange();

    connect(controls_.send.command, &QPushButton::clicked, this, &TestConsole::SendData);
    connect(controls_.receive.command, &QPushButton::clicked, this, &TestConsole::PollPassive);
    // Also when the display selects the kind of a received frame.
    for (const ConsoleSide* side : {&controls_.send, &controls_.receive}) {
        connect(side->kind, &QComboBox::currentIndexChanged, this,
                [this, side] { ApplyKindRows(*side); });
    }
}

TestConsole::~TestConsole() = default;

bool TestConsole::IsPassive() const {
    return services_.state.ParamStore[Slot::PassiveMode] == OnText;
}

void TestConsole::Arrange() {
    const ModeLayout layout =
        LayoutFor(DataModeOf(services_.state.ParamStore[Slot::ApplicationMode]));
    const bool passive = IsPassive();
    for (const ConsoleSide* side : {&controls_.send, &controls_.receive}) {
        side->passiveRow.SetShown(passive);
        // A layout that is not arranged leaves the kind, phone and identity rows as they were
        // built; only the passive row follows the flag.
        if (!layout.arranged)
            continue;
        side->kindRow.SetShown(!layout.kinds.isEmpty());
        side->phoneRow.SetShown(layout.phoneRows);
        side->identityRow.SetShown(layout.identityRows);
        if (layout.kinds.isEmpty())
            continue;
        // The blocker keeps clear() and addItems() from firing the index slot on a half-filled
        // list; the rows are applied once, explicitly, after index 0 is set.
        const QSignalBlocker quiet(side->kind);
        side->kind->clear();
        side->kind->addItems(layout.kinds);
        side->kind->setCurrentIndex(0);
        ApplyKindRows(*side);
    }
}

void TestConsole::ApplyKindRows(const ConsoleSide& side) {
    const auto kind = KindOf(side.kind->currentText());
    // A text that names no kind leaves the rows as they are.
    if (!kind)
        return;
    const KindRows rows = RowsFor(*kind);
    side.phoneRow.SetShown(rows.phone);
    side.identityRow.SetShown(rows.identity);
}

void TestConsole::OnActivated() {
    SharedState& state = services_.state;
    if (!state.RepowerPending)
        return;
    // Cleared first: the boxes' own activations must not show the reminder again.
    state.RepowerPending = false;
    services_.prompts.Message(ConsoleTexts::RepowerNeeded, ConsoleTexts::RepowerTitle);
    services_.prompts.Message(ConsoleTexts::RepowerWait, ConsoleTexts::RepowerTitle);
}

void TestConsole::SendData() {
    const ConsoleSide& send = controls_.send;
    const BytesOrFailure payload =
        PayloadFromText(TextFormat(send.format->checkedId()), send.data->text());
    // A payload that fails to parse stops the send before any frame is built or the link is
    // touched.
    if (payload.Failed()) {
        services_.prompts.Message(payload.failure);
        return;
    }
    SendSettings settings;
    settings.passive = IsPassive();
    settings.mode = DataModeOf(services_.state.ParamStore[Slot::ApplicationMode]);
    settings.kind = KindOf(send.kind->currentText());
    settings.passiveAddress = send.passiveAddress->text();
    settings.identityAddress = send.identityAddress->text();
    settings.phone = send.phone->text();
    const BytesOrFailure frame = BuildSendFrame(settings, payload.bytes);
    if (frame.Failed()) {
        services_.prompts.Message(frame.failure);
        return;
    }
    if (frame.bytes.isEmpty())
        return; // no header and no data: nothing to send or log
    TakeOverLink();
    services_.link.SendBytes(frame.bytes);
    log_->AddEntry(LogEntry(ConsoleTexts::SentPrefix, services_.prompts.TimeOfDay(), frame.bytes));
}

void TestConsole::PollPassive() {
    if (!IsPassive())
        return;
    // Nothing is sent when the address text gives no poll frame; the failure text is shown
    // instead.
    const BytesOrFailure poll = BuildPollFrame(controls_.receive.passiveAddress->text());
    if (poll.Failed()) {
        services_.prompts.Message(poll.failure);
        return;
    }
    TakeOverLink();
    services_.link.SendBytes(poll.bytes);
}

void TestConsole::TakeOverLink() {
    // A page, wizard or Set all job still running would otherwise go on sending commands, and
    // the module's answers would be shown here as user data.
    services_.parser.Walkers().StopAll();
    services_.state.LinkTask = TaskCode::ConsoleReceive;
}

void TestConsole::RemindAfterEvent() {
    // After the event: the window is on screen before a box covers it.
    QMetaObject::invokeMethod(this, &TestConsole::OnActivated, Qt::QueuedConnection);
}

bool TestConsole::event(QEvent* event) {
    // Every activation queues a call; OnActivated returns at once unless a reminder is pending, so
    // repeated activations show nothing.
    if (event->type() == QEvent::WindowActivate)
        RemindAfterEvent();
    return QWidget::event(event);
}

void TestConsole::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show queues the reminder; later shows rely on the activation event.
    if (!shownOnce_) {
        shownOnce_ = true;
        RemindAfterEvent();
    }
}

} // namespace mv47
