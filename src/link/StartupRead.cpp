#include "link/StartupRead.h"

#include "link/ConnectTexts.h"
#include "link/LinkLists.h"
#include "protocol/CommandFrame.h"

namespace mv47 {

namespace {
constexpr int StarterIntervalMs = 100;
constexpr int SenderIntervalMs = 10;
constexpr int WatchdogIntervalMs = 1000;
constexpr int MaxResends = 3; // four sends in all
} // namespace

StartupRead::StartupRead(ToolServices& services, StatusPanels& panels, QObject* parent)
    : QObject(parent), services_(services), panels_(panels),
      starter_(services.timers.CreateTimer(StarterIntervalMs,
                                           [this] {
                                               starter_->Disarm();
                                               CheckMV47();
                                           })),
      sender_(services.timers.CreateTimer(SenderIntervalMs, [this] { OnSender(); })),
      watchdog_(services.timers.CreateTimer(WatchdogIntervalMs, [this] { OnWatchdog(); })) {
    services_.parser.Walkers().Register(TaskCode::Connected, [this] { OnAnswer(); });
}

StartupRead::~StartupRead() {
    services_.parser.Walkers().Unregister(TaskCode::Connected);
}

void StartupRead::Call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

void StartupRead::StartAfterDetection() {
    starter_->Arm();
}

void StartupRead::CheckMV47() {
    services_.state.LinkTask = TaskCode::Connected;
    autoRead_ = 1;
    autoCount_ = 0;
    sender_->Arm();
    watchdog_->Arm();
    Call(hooks_.showOverview);
    Call(hooks_.showWaitBox);
}

void StartupRead::OnAnswer() {
    autoCount_ = 0;
    // Late answers after the end step past the list again and repeat the end; the index stops
    // just past the list so it can never wrap round into it.
    if (autoRead_ <= StartupReadCount)
        ++autoRead_;
    sender_->Arm();
}

void StartupRead::OnSender() {
    sender_->Disarm();
    watchdog_->Disarm();
    if (autoRead_ >= 1 && autoRead_ <= StartupReadCount) {
        services_.link.SendFrame(MakeReadCommand(services_.state.ParamIdList[autoRead_]));
        watchdog_->Arm();
        return;
    }
    Finish();
}

void StartupRead::Finish() {
    Call(hooks_.hideWaitBox);
    Call(hooks_.showOverview);
    panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceModule);
    watchdog_->Disarm();
    Call(hooks_.refreshOverview);
}

void StartupRead::OnWatchdog() {
    watchdog_->Disarm();
    ++autoCount_;
    if (autoCount_ <= MaxResends) {
        sender_->Arm();
        watchdog_->Arm();
        return;
    }
    sender_->Disarm();
    panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceUnknown);
    services_.prompts.Message(ConnectTexts::QueryFailed);
    Call(hooks_.hideWaitBox);
}

} // namespace mv47
