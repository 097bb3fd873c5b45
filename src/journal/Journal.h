#pragma once

#include "journal/JournalChange.h"
#include "journal/JournalTrouble.h"
#include "journal/RunRecorder.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <memory>
#include <optional>

namespace mv47 {

class JournalWriter;

// The journal of one program: takes what the listeners record and writes it into the journal
// file on a thread of its own, so a slow, locked or broken file never holds up the exchange with
// the module. A file that cannot be written is reported once (TroubleFound) until a write
// succeeds again; what could not be written waits and goes with the next change.
class Journal : public QObject, public RunRecorder {
    Q_OBJECT
public:
    // `program`: how runs name the program ("mv47tool", "mv47ctl").
    Journal(QString path, QString program, QObject* parent = nullptr);
    // Tries once more to write what waits, then ends its thread.
    ~Journal() override;

    const QString& Path() const { return path_; }

    RunHandle BeginRun(const RunInfo& info) override;
    void NoteModule(RunHandle run, const QString& version, const QString& identity) override;
    void Record(RunHandle run, const JournalRow& row) override;
    void EndRun(RunHandle run, const RunEnd& end) override;

    // Waits until every change passed so far has been tried; the trouble when something is
    // still waiting to be written.
    std::optional<JournalTrouble> Flush();

Q_SIGNALS:
    // Changes reached the file.
    void Written();
    // The file could not be written; said once until it can be written again.
    void TroubleFound(const mv47::JournalTrouble& trouble);

private:
    void Pass(JournalChange change);
    // On the journal's thread:
    void Take(JournalChange change);
    void WriteIncoming();

    QString path_;
    QString program_;
    RunHandle lastRun_ = 0;
    QThread thread_;
    std::unique_ptr<QObject> onThread_; // the context of the calls made on thread_
    // Used on thread_ only:
    std::unique_ptr<JournalWriter> writer_;
    QList<JournalChange> incoming_;
    bool writeScheduled_ = false;
    std::optional<JournalTrouble> trouble_;
};

} // namespace mv47

Q_DECLARE_METATYPE(mv47::JournalTrouble)
