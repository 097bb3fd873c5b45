/*
 * Builds Frame2's identity-change controls and ties them to an IdentityDialogue. The three buttons
 * start the dialogue's actions. The dialogue sets the status label, shows the force button when it
 * offers it, and reports when waiting starts or ends. Waiting disables the buttons and runs a
 * countdown from a timer that comes from the services. The countdown starts at StatusWait divided
 * by CountdownStep and counts down on the label.
 */
#include "pages/IdentityChange.h"

#include "link/IdentityTexts.h"
#include "pages/PageWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

namespace Texts = IdentityTexts;

namespace {
constexpr int StatusLines = 3; // the longest status text with room to wrap
} // namespace

IdentityChange::IdentityChange(const ToolServices& services, QGroupBox* frame2)
    : QObject(frame2), frame2_(frame2), dialogue_(services),
      countdown_(services.timers.CreateTimer(CountdownStep, [this] { OnCountdownStep(); })) {
    label15_ = new QLabel(Texts::WarningLine1.Shown() + u'\n' + Texts::WarningLine2, frame2_);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setWordWrap(true);
    label15_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is fixed at three line spacings, so status texts of different lengths never
    // resize the frame.
    label15_->setFixedHeight(label15_->fontMetrics().lineSpacing() * StatusLines);
    countdownLabel_ = new QLabel(frame2_);
    countdownLabel_->setObjectName(QStringLiteral("Countdown"));
    command4_ = MakePushButton(QStringLiteral("Command4"), Texts::ApplyButton, frame2_);
    command5_ = MakePushButton(QStringLiteral("Command5"), Texts::ForceButton, frame2_);
    command6_ = MakePushButton(QStringLiteral("Command6"), Texts::QueryStatusButton, frame2_);
    // Hidden until the dialogue offers forcing.
    command5_->hide();
    // "强制修改" has its place from the start, so no button moves when it appears.
    QSizePolicy forcePolicy = command5_->sizePolicy();
    forcePolicy.setRetainSizeWhenHidden(true);
    command5_->setSizePolicy(forcePolicy);

    auto* layout = new QVBoxLayout(frame2_);
    layout->addWidget(label15_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(countdownLabel_);
    buttons->addStretch();
    buttons->addWidget(command4_);
    buttons->addWidget(command5_);
    buttons->addWidget(command6_);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(command4_, &QPushButton::clicked, this, &IdentityChange::ApplyForChange);
    connect(command5_, &QPushButton::clicked, this, &IdentityChange::ForceChange);
    connect(command6_, &QPushButton::clicked, this, &IdentityChange::QueryStatus);

    connect(&dialogue_, &IdentityDialogue::StatusLineChanged, label15_, &QLabel::setText);
    connect(&dialogue_, &IdentityDialogue::WaitingChanged, this, &IdentityChange::OnWaitingChanged);
    // Stays for the rest of the run.
    connect(&dialogue_, &IdentityDialogue::ForceOffered, command5_, &QWidget::show);
}

IdentityChange::~IdentityChange() = default;

void IdentityChange::OnWaitingChanged(bool waiting) {
    // Only the buttons wait: the status line stays readable.
    for (QPushButton* button : {command4_, command5_, command6_})
        button->setEnabled(!waiting);
    // Disarming first means a new wait restarts the countdown, and the end of a wait never leaves
    // an earlier countdown running.
    countdown_->Disarm();
    // Integer division drops any part step: with a wait of 10.5 steps, the label starts at 10.
    secondsLeft_ = waiting ? int(IdentityDialogue::StatusWait / CountdownStep) : 0;
    countdownLabel_->setText(waiting ? Texts::Countdown(secondsLeft_) : QString());
    if (waiting)
        countdown_->Arm();
}

void IdentityChange::OnCountdownStep() {
    countdown_->Disarm();
    // The label stops at 1 without showing 0, and keeps that value until the end of the wait
    // clears it.
    if (secondsLeft_ <= 1)
        return; // Timer5 ends the wait now
    // The count is lowered before it is shown, so after the first step the label reads one less
    // than at the start.
    countdownLabel_->setText(Texts::Countdown(--secondsLeft_));
    countdown_->Arm();
}

} // namespace mv47
