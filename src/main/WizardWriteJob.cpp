#include "main/WizardWriteJob.h"

#include "main/WizardTexts.h"
#include "protocol/CommandFrame.h"
#include "protocol/ValueCodec.h"

#include <limits>

namespace mv47 {

namespace {
const QString MainServerIpId = QStringLiteral("000802");
} // namespace

WizardWriteJob::WizardWriteJob(const ToolServices& services, std::function<void()> hideWaitBox)
    : services_(services), hideWaitBox_(std::move(hideWaitBox)),
      timer1_(services.timers.CreateTimer(SenderIntervalMs, [this] { OnSender(); })),
      timer2_(services.timers.CreateTimer(WatchdogIntervalMs, [this] { OnWatchdog(); })) {
    services_.parser.Walkers().Register(
        TaskCode::WizardWrite, [this] { OnAnswer(); }, [this] { Stop(); });
}

WizardWriteJob::~WizardWriteJob() {
    services_.parser.Walkers().Unregister(TaskCode::WizardWrite);
}

void WizardWriteJob::Start() {
    services_.parser.Walkers().StopAll();
    SharedState& state = services_.state;
    state.RepowerPending = true;
    state.LinkTask = TaskCode::WizardWrite;
    autoWrite_ = 0;
    autoCount_ = 0;
    timer1_->Arm();
}

void WizardWriteJob::OnSender() {
    timer1_->Disarm();
    timer2_->Disarm();
    const SharedState& state = services_.state;
    if (autoWrite_ >= state.ItemCount) {
        services_.prompts.Message(WizardTexts::WriteDone);
        return;
    }
    const QString& id = state.WriteIds[autoWrite_];
    const QString& value = state.WriteValues[autoWrite_];
    if (id == MainServerIpId && !ParseDottedIp(value)) {
        services_.prompts.Message(WizardTexts::InvalidIpAddress);
        return; // the write ends here; the items before it are written
    }
    const CommandFrame frame = MakeWriteCommand(id, value);
    if (!frame.Fits()) {
        services_.prompts.Message(PageTexts::ValueTooLong(id));
        return;
    }
    services_.link.SendFrame(frame);
    timer2_->Arm();
}

void WizardWriteJob::OnWatchdog() {
    timer2_->Disarm();
    if (autoCount_ < std::numeric_limits<quint8>::max())
        ++autoCount_;
    if (autoCount_ < MaxTries) {
        timer1_->Arm();
        timer2_->Arm();
        return;
    }
    timer1_->Disarm();
    services_.prompts.Message(WizardTexts::WriteFailed);
    if (hideWaitBox_)
        hideWaitBox_();
}

void WizardWriteJob::OnAnswer() {
    // Every answered item starts the try count afresh.
    autoCount_ = 0;
    if (autoWrite_ < std::numeric_limits<qint16>::max())
        ++autoWrite_;
    timer1_->Arm();
}

void WizardWriteJob::Stop() {
    timer1_->Disarm();
    timer2_->Disarm();
}

} // namespace mv47
