#pragma once

#include "link/ItemJob.h"
#include "link/ToolServices.h"
#include "link/WriteList.h"

#include <QObject>

namespace mv47 {

// Reads back the parameters a write job wrote and checks that the module holds each value as it
// was written (compared as the module holds values, so "08000" and "8000" are the same). A list
// job under the read-back task with the start-up read's timing; the values read go into the
// store.
//
// Its job reports Started, Progress and Stopped as any list job; the check ends with Matched,
// Mismatched (the first parameter, in the list's order, that the module holds otherwise) or
// Unanswered (a read went unanswered through all its tries).
class ReadBack : public QObject {
    Q_OBJECT
public:
    static constexpr ItemJobTiming Timing = JobTiming::StartupRead;

    explicit ReadBack(const ToolServices& services, QObject* parent = nullptr);

    ItemJob& Job() { return job_; }
    // Reads the identifiers of `written` and compares with their value texts.
    void Start(const QList<WriteItem>& written);

Q_SIGNALS:
    void Matched();
    void Mismatched(const QString& paramId, const QString& held, const QString& written);
    void Unanswered(const QString& paramId);

private:
    void Compare();

    ToolServices services_;
    QList<WriteItem> written_;
    ItemJob job_;
};

} // namespace mv47
