#pragma once

#include "core/SharedState.h"
#include "link/ModuleClient.h"
#include "link/WriteList.h"

#include <QList>
#include <QObject>
#include <QString>

namespace mv47 {

// A parameter whose value in a parameter file differs from the module's, as the module holds it.
struct ParamDifference {
    int slot = 0;
    QString module; // the module's display text before the write
    QString file;   // the file's display text, the one written
};

// The settable parameters the file gives a value that the module does not hold, in the order
// of the parameter table. Values are compared as the module holds them, so "08000" and "8000"
// are the same port.
QList<ParamDifference> DifferencesFromFile(const TextTable& file, const TextTable& module);

// The write list that gives the module the file's values of the differences.
QList<WriteItem> WriteItemsOf(const QList<ParamDifference>& differences);

// Writes a parameter file to a module its client has found: reads the module, compares, writes
// only the differences and reads the module again to see it holds every one. A module that
// already holds the file's values is left alone.
//
// It tells its stage as it goes and ends with Done (written and read back, nothing to write, or
// a dry run compared), or NotTaken when the module read back does not hold a value it
// confirmed. A job of the client that fails or stops reaches the owner through the client's own
// signals; the write then waits in the stage it ended in until it is started again.
class FileWrite : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Idle,
        Reading,   // the module's values, to compare
        Writing,   // the differences
        Verifying, // reading them back
        Over,
    };
    Q_ENUM(Stage)

    // `file` holds the file's display texts by slot (empty slots are not in the file); it is
    // read at each Start and must outlive the write.
    FileWrite(ModuleClient& client, const TextTable& file, QObject* parent = nullptr);

    // On a module the client has found. `dryRun` ends after the comparison.
    void Start(bool dryRun = false);

    Stage CurrentStage() const { return stage_; }
    const QList<ParamDifference>& Differences() const { return differences_; }
    // How many differences, in order, the module confirmed so far.
    int Confirmed() const { return confirmed_; }
    // The module's display texts as last read.
    const TextTable& ModuleTexts() const { return module_; }

Q_SIGNALS:
    void StageChanged(mv47::FileWrite::Stage stage);
    // The differences are known; the write has not begun.
    void Compared();
    void Done();
    // The module confirmed the write of `difference` but holds `now` when read back.
    void NotTaken(const mv47::ParamDifference& difference, const QString& now);

private:
    void OnFinished(ModuleClient::Job job);
    void AfterRead();
    void Verify();
    void SetStage(Stage stage);

    ModuleClient& client_;
    const TextTable& file_;
    bool dryRun_ = false;
    Stage stage_ = Stage::Idle;
    QList<ParamDifference> differences_;
    int confirmed_ = 0;
    TextTable module_;
};

} // namespace mv47
