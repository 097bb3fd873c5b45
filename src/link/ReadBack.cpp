/*
 * Reads back the items just written. The item job queries each written identifier in turn under
 * the write-read-back task, reporting each query to the session. When all are answered, Compare
 * checks the store against the written values. An unanswered item ends with Unanswered instead.
 */
#include "link/ReadBack.h"

#include "protocol/CommandFrame.h"
#include "protocol/ModuleValue.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

namespace mv47 {

ReadBack::ReadBack(const ToolServices& services, QObject* parent)
    : QObject(parent), services_(services),
      job_(services, TaskCode::WriteReadBack, Timing, [this](int index) {
          const QString id = job_.IdAt(index);
          // index + 1, so the session gets a number counted from 1.
          services_.session.ReportItemInFlight(LinkSession::ItemAction::Query, id, index + 1,
                                               int(job_.Items().size()));
          services_.link.SendFrame(MakeReadCommand(id));
          // Sending a read never reports failure to the job.
          return true;
      }) {
    connect(&job_, &LinkJob::Done, this, &ReadBack::Compare);
    connect(&job_, &LinkJob::Failed, this, &ReadBack::Unanswered);
}

void ReadBack::Start(const QList<WriteItem>& written) {
    written_ = written;
    QStringList ids;
    for (const WriteItem& item : written)
        ids << item.id;
    job_.SetIds(ids);
    job_.Start();
}

// Stops at the first item whose stored text does not hold the written value and reports only that
// one. Identifiers missing from the parameter table are skipped.
void ReadBack::Compare() {
    for (const WriteItem& item : written_) {
        const ParamSpec* param = FindParamById(item.id);
        if (!param)
            continue;
        const QString held = ParamText(services_.state.Params, param->slot);
        if (!HoldsWrittenValue(*param, held, item.value)) {
            Q_EMIT Mismatched(item.id, held, item.value);
            return;
        }
    }
    Q_EMIT Matched();
}

} // namespace mv47
