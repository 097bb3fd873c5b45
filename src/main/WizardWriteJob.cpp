/*
 * Wraps an ItemJob that sends the wizard's write list item by item, and reports completion with
 * the done message or failure with the failed message.
 */
#include "main/WizardWriteJob.h"

#include "link/ConfirmedWrites.h"
#include "link/LinkTexts.h"
#include "link/WriteItemSender.h"
#include "main/WizardTexts.h"

namespace mv47 {

WizardWriteJob::WizardWriteJob(const ToolServices& services)
    : services_(services),
      job_(services, TaskCode::WizardWrite, Timing, [this](int index) { return SendItem(index); }) {
    QObject::connect(&job_, &LinkJob::Done, &job_,
                     [this] { services_.prompts.Message(WizardTexts::WriteDone); });
    // The failure warning also lists the writes already confirmed, which ConfirmedWrites takes
    // from the store's params and this job.
    QObject::connect(&job_, &LinkJob::Failed, &job_, [this] {
        services_.prompts.Warning(LinkTexts::WithConfirmed(
            WizardTexts::WriteFailed, ConfirmedWrites(services_.state.Params, job_)));
    });
}

void WizardWriteJob::SetItems(QList<WriteItem> items) {
    job_.SetItems(std::move(items));
}

void WizardWriteJob::Start() {
    services_.session.NoteModuleChanged();
    job_.Start();
}

bool WizardWriteJob::SendItem(int index) {
    return SendWriteItem(services_, job_.Items().at(index));
}

} // namespace mv47
