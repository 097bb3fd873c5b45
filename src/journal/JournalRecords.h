#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace mv47 {

// What a run did to a module. Stored by key, so the wording can change without touching files.
enum class RunKind {
    StartupRead,    // the parameters read after connecting
    PageWrite,      // 设置 on a settings page
    SetAll,         // 全部设置
    Wizard,         // the setup wizard
    IdentityChange, // a new identity address through the maker's server
    FactoryReset,   // 恢复出厂, mv47ctl reset
    FileWrite,      // a parameter file written to the module (mv47ctl write, 批量配置)
};

enum class RunOutcome {
    Open, // still running, or the program ended before it could say
    Done,
    Failed,
    Stopped,
};

enum class RowOutcome {
    Read,      // a value the module reported
    Confirmed, // the module answered the write
    Failed,    // the write was not answered (the reason says why)
    Stopped,   // the run ended before this value was sent or answered
};

// How a run starts: what it is, where and on which module. Program and user are the journal's.
struct RunInfo {
    RunKind kind = RunKind::StartupRead;
    QString detail;         // e.g. the page a 设置 came from; may be empty
    QString port;           // the port address ("COM3")
    QString moduleVersion;  // as last read; empty when unknown
    QString moduleIdentity; // the identity address as last read; empty when unknown
    QString parameterFile;  // the parameter file of the run, if any
    QDateTime started;
};

// One parameter in a run.
struct JournalRow {
    QDateTime time;
    QString paramId;   // "00080E"
    QString paramName; // "心跳时间"
    QString before;    // as last read or loaded; empty when unknown
    QString after;     // the value written (or read)
    RowOutcome outcome = RowOutcome::Confirmed;
    QString reason; // why it failed or stopped
};

// How a run ended.
struct RunEnd {
    QDateTime ended;
    RunOutcome outcome = RunOutcome::Done;
    QString reason;
};

// A run as the journal holds it, with its rows.
struct JournalRun {
    qint64 id = 0;
    RunInfo info;
    QString program; // "mv47tool" or "mv47ctl"
    QString user;
    RunEnd end; // ended is null and outcome Open while the run has not ended
    QList<JournalRow> rows;
};

// A time as the journal shows it: local, to the millisecond ("2026-12-13 09:41:07.250").
QString LocalTimeText(const QDateTime& time);

// The stored keys of the enumerations, and back (unknown keys give the first value).
QString KeyOf(RunKind kind);
QString KeyOf(RunOutcome outcome);
QString KeyOf(RowOutcome outcome);
RunKind RunKindOfKey(const QString& key);
RunOutcome RunOutcomeOfKey(const QString& key);
RowOutcome RowOutcomeOfKey(const QString& key);

} // namespace mv47
