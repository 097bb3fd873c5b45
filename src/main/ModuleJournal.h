#pragma once

#include "core/ParamValue.h"
#include "journal/RunRecorder.h"
#include "link/ToolServices.h"

#include <QObject>

namespace mv47 {

class LinkJob;

// Listens to the link and the parameter model and tells the journal what the windows do to the
// module: each job that reads it at start-up or changes it (a page's 设置, 全部设置, the wizard,
// the identity change, the factory reset) is a run; each parameter the module confirmed is a
// row with the value before and the value written; the start-up read gives a row per value read.
// Nothing here is called by the jobs, and nothing here changes an exchange.
class ModuleJournal : public QObject {
    Q_OBJECT
public:
    ModuleJournal(const ToolServices& services, RunRecorder& recorder, QObject* parent = nullptr);

private:
    void OnCurrentChanged();
    void OnAnswer(const QByteArray& frame);
    void OnWritten(int slot, const ParamValue& before, const ParamValue& after, bool confirmed);
    void Begin(const LinkJob& job);
    void End();
    RunOutcome OutcomeOfEnded() const;

    ToolServices services_;
    RunRecorder& recorder_;
    const LinkJob* job_ = nullptr; // the job of the open run
    RunKind kind_ = RunKind::StartupRead;
    RunHandle run_ = 0;
};

} // namespace mv47
