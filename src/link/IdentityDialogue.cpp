#include "link/IdentityDialogue.h"

#include "link/IdentityTexts.h"
#include "protocol/ResponseParser.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

namespace mv47 {

namespace {

namespace Texts = IdentityTexts;

namespace Status {
constexpr quint8 Idle = 0;
constexpr quint8 SentToServer = 1;
constexpr quint8 Changed = 2;
constexpr quint8 Conflict = 3;
constexpr quint8 Applying = 0xA0;
constexpr quint8 Granted = 0xA1;
} // namespace Status

// The status line for a status code the module reports; nullopt for a code it should not send.
std::optional<QString> StatusText(quint8 status) {
    struct Entry {
        quint8 status;
        const UiText& text;
    };
    static const Entry entries[] = {
        {Status::Idle, Texts::StatusIdle},
        {Status::SentToServer, Texts::StatusSentToServer},
        {Status::Changed, Texts::StatusChanged},
        {Status::Conflict, Texts::StatusConflict},
        {Status::Applying, Texts::StatusApplying},
        {Status::Granted, Texts::StatusGranted},
    };
    for (const Entry& entry : entries) {
        if (entry.status == status)
            return entry.text.Shown();
    }
    return std::nullopt;
}

// The user's answer read as a whole number (blanks around it allowed); nullopt when it is none.
// A number beyond the 32-bit range is kept at the nearest end of that range, which is out of the
// address range all the same.
std::optional<qint32> ReadWholeNumber(const QString& answer) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    constexpr qlonglong lowest = std::numeric_limits<qint32>::min();
    constexpr qlonglong highest = std::numeric_limits<qint32>::max();
    bool fits = false;
    const qlonglong value = text.toLongLong(&fits);
    if (!fits)
        return qint32(text.startsWith(u'-') ? lowest : highest);
    return qint32(std::clamp(value, lowest, highest));
}

bool IsAddress(qint32 value) {
    return value >= 0 && value <= IdentityDialogue::MaxAddress;
}

} // namespace

IdentityDialogue::IdentityDialogue(const ToolServices& services, QObject* parent)
    : LinkJob(services.session, TaskCode::IdentityChange, parent), services_(services),
      timer5_(services.timers.CreateTimer(StatusWait, [this] { OnTimer5(); })) {
    connect(&services_.parser, &ResponseParser::IdentityStatusReceived, this,
            &IdentityDialogue::ShowIdStatus);
}

IdentityDialogue::~IdentityDialogue() = default;

void IdentityDialogue::ApplyForChange() {
    SendAndWait(MakeIdentityChangeRequest(), Texts::Applying);
    tempFlag_ = false;
    flag_ = true;
}

void IdentityDialogue::ForceChange() {
    if (!tempFlag_) {
        services_.prompts.Warning(Texts::ApplyFirst);
        return;
    }
    // An address refused when it was entered is never sent.
    if (!IsAddress(tempAdd_)) {
        services_.prompts.Warning(Texts::AddressOutOfRange);
        return;
    }
    if (!services_.prompts.Question(Texts::ForceQuestion.arg(tempAdd_)))
        return;
    services_.link.SendFrame(MakeForcedIdentityChange(quint16(tempAdd_)));
}

void IdentityDialogue::QueryStatus() {
    Q_EMIT StatusLineChanged(QString());
    services_.link.SendFrame(MakeIdentityStatusQuery());
}

void IdentityDialogue::ShowIdStatus(quint8 status) {
    const std::optional<QString> text = StatusText(status);
    if (!text) {
        services_.prompts.Message(QString::number(status));
        return;
    }
    Q_EMIT StatusLineChanged(*text);
    // While the server has not decided, the change asks again by itself after the same wait; a
    // final state ends the wait.
    if (services_.session.Current() == this) {
        const bool undecided = status == Status::Applying || status == Status::SentToServer;
        if (undecided != timer5_->IsArmed()) {
            undecided ? timer5_->Arm() : timer5_->Disarm();
            Q_EMIT WaitingChanged(undecided);
        }
    }
    if (status == Status::Conflict)
        Q_EMIT ForceOffered();
    if (status == Status::Granted) {
        tempFlag_ = true;
        if (flag_)
            ABaa();
    }
}

void IdentityDialogue::ABaa() {
    flag_ = false; // one input box per application, whatever the user answers
    const std::optional<QString> answer =
        services_.prompts.Input(Texts::NewAddressPrompt, Texts::NewAddressTitle);
    if (!answer)
        return;
    const std::optional<qint32> number = ReadWholeNumber(*answer);
    if (!number)
        return;
    tempAdd_ = *number;
    if (!IsAddress(tempAdd_)) {
        services_.prompts.Warning(Texts::AddressOutOfRange);
        return;
    }
    SendAndWait(MakeNewIdentityAddress(quint16(tempAdd_)), Texts::Submitting);
}

void IdentityDialogue::SendAndWait(const CommandFrame& frame, const QString& waitingText) {
    // The change takes the link: any other job stops, and answers are decoded under task 51.
    services_.session.Start(*this);
    services_.link.SendFrame(frame);
    Q_EMIT StatusLineChanged(waitingText);
    Q_EMIT WaitingChanged(true);
    timer5_->Arm();
}

void IdentityDialogue::OnTimer5() {
    timer5_->Disarm();
    QueryStatus();
    Q_EMIT WaitingChanged(false);
}

void IdentityDialogue::OnHalted() {
    timer5_->Disarm();
    Q_EMIT WaitingChanged(false);
}

} // namespace mv47
