#include "link/StartupRead.h"

#include "link/ConnectTexts.h"
#include "link/LinkLists.h"
#include "link/LinkTexts.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"

#include <vector>

namespace mv47 {

StartupRead::StartupRead(ToolServices& services, StatusPanels& panels, QObject* parent)
    : QObject(parent), services_(services), panels_(panels),
      job_(services, TaskCode::Connected, Timing, [this](int index) { return SendItem(index); }),
      starter_(services.timers.CreateTimer(StarterInterval, [this] {
          starter_->Disarm();
          CheckMV47();
      })) {
    connect(&job_, &LinkJob::Done, this, &StartupRead::OnDone);
    connect(&job_, &LinkJob::Failed, this, &StartupRead::OnFailed);
    connect(&job_, &LinkJob::Stopped, this, &StartupRead::OnStopped);
}

StartupRead::~StartupRead() = default;

void StartupRead::StartAfterDetection() {
    starter_->Arm();
}

void StartupRead::CheckMV47() {
    // Every value the read is about to take is unknown until its answer comes: a read that ends
    // part way leaves no earlier value (of another module, or a file) looking as read. They go
    // at once, so what shows them is refreshed once, not once per value.
    std::vector<int> readSlots;
    for (const ParamSpec* param : StartupReadParams())
        readSlots.push_back(param->slot);
    services_.state.Params.EmptyReads(readSlots);
    // The windows are shown first (Started, before the sender is armed), so the time they take
    // to appear does not delay the first send.
    // ParamIdList counts its entries from 1.
    job_.SetIds(QStringList(services_.state.ParamIdList.begin() + 1,
                            services_.state.ParamIdList.begin() + 1 + StartupReadCount));
    job_.Start();
    // The watchdog runs from the start, as after every send.
    job_.WatchdogTimer().Arm();
}

bool StartupRead::SendItem(int index) {
    const QString id = job_.IdAt(index);
    services_.session.ReportItemInFlight(LinkSession::ItemAction::Query, id, index + 1,
                                         StartupReadCount);
    services_.link.SendFrame(MakeReadCommand(id));
    return true;
}

void StartupRead::OnDone() {
    panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceModule);
}

void StartupRead::OnFailed() {
    // What was read before the item that did not answer is in the store, the rest is not.
    panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceModuleIncomplete);
    services_.prompts.Warning(
        LinkTexts::FailedAt(ConnectTexts::QueryFailed, ParamNameOf(job_.IdAt(job_.Index()))));
}

void StartupRead::OnStopped() {
    panels_.SetPanelText(StatusPanelSource, ConnectTexts::SourceModuleIncomplete);
}

} // namespace mv47
