#include "pages/IdentityChange.h"

#include "pages/IdentityTexts.h"
#include "pages/PageWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

namespace mv47 {

namespace {

namespace Texts = PageTexts::Identity;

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
        const QString& text;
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
            return entry.text;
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
    return value >= 0 && value <= IdentityChange::MaxAddress;
}

// The parser's status hook as this object sets it, so that it can tell later whether the hook is
// still its own.
struct StatusHook {
    IdentityChange* owner;
    void operator()(quint8 status) const { owner->ShowIdStatus(status); }
};

} // namespace

IdentityChange::IdentityChange(const ToolServices& services, QGroupBox* frame2)
    : QObject(frame2), services_(services), frame2_(frame2) {
    label15_ = new QLabel(Texts::WarningLine1 + u'\n' + Texts::WarningLine2, frame2_);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setWordWrap(true);
    command4_ = MakePushButton(QStringLiteral("Command4"), Texts::ApplyButton, frame2_);
    command5_ = MakePushButton(QStringLiteral("Command5"), Texts::ForceButton, frame2_);
    command6_ = MakePushButton(QStringLiteral("Command6"), Texts::QueryStatusButton, frame2_);
    command5_->hide();

    auto* layout = new QVBoxLayout(frame2_);
    layout->addWidget(label15_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command4_);
    buttons->addWidget(command5_);
    buttons->addWidget(command6_);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(command4_, &QPushButton::clicked, this, &IdentityChange::ApplyForChange);
    connect(command5_, &QPushButton::clicked, this, &IdentityChange::ForceChange);
    connect(command6_, &QPushButton::clicked, this, &IdentityChange::QueryStatus);

    timer5_ = services_.timers.CreateTimer(StatusWaitMs, [this] { OnTimer5(); });
    // The parser steps no walker for this task; it is registered so that other jobs stop it.
    services_.parser.Walkers().Register(TaskCode::IdentityChange, {}, [this] { Stop(); });
    services_.parser.Hooks().showIdStatus = StatusHook{this};
}

IdentityChange::~IdentityChange() {
    services_.parser.Walkers().Unregister(TaskCode::IdentityChange);
    std::function<void(quint8)>& hook = services_.parser.Hooks().showIdStatus;
    if (const StatusHook* mine = hook.target<StatusHook>(); mine && mine->owner == this)
        hook = nullptr;
}

void IdentityChange::ApplyForChange() {
    services_.state.LinkTask = TaskCode::IdentityChange;
    SendAndWait(MakeIdentityChangeRequest(), Texts::Applying);
    tempFlag_ = false;
    flag_ = true;
}

void IdentityChange::ForceChange() {
    if (!tempFlag_) {
        services_.prompts.Message(Texts::ApplyFirst);
        return;
    }
    // An address refused when it was entered is never sent.
    if (!IsAddress(tempAdd_)) {
        services_.prompts.Message(Texts::AddressOutOfRange);
        return;
    }
    services_.link.SendFrame(MakeForcedIdentityChange(quint16(tempAdd_)));
}

void IdentityChange::QueryStatus() {
    label15_->clear();
    services_.link.SendFrame(MakeIdentityStatusQuery());
}

void IdentityChange::ShowIdStatus(quint8 status) {
    const std::optional<QString> text = StatusText(status);
    if (!text) {
        services_.prompts.Message(QString::number(status));
        return;
    }
    label15_->setText(*text);
    if (status == Status::Conflict)
        command5_->show(); // stays for the rest of the run
    if (status == Status::Granted) {
        tempFlag_ = true;
        if (flag_)
            ABaa();
    }
}

void IdentityChange::ABaa() {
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
        services_.prompts.Message(Texts::AddressOutOfRange);
        return;
    }
    SendAndWait(MakeNewIdentityAddress(quint16(tempAdd_)), Texts::Submitting);
}

void IdentityChange::SendAndWait(const CommandFrame& frame, const QString& waitingText) {
    services_.parser.Walkers().StopAll();
    services_.link.SendFrame(frame);
    label15_->setText(waitingText);
    frame2_->setEnabled(false);
    timer5_->Arm();
}

void IdentityChange::OnTimer5() {
    timer5_->Disarm();
    QueryStatus();
    frame2_->setEnabled(true);
}

void IdentityChange::Stop() {
    timer5_->Disarm();
    frame2_->setEnabled(true);
}

} // namespace mv47
