#pragma once

#include "core/SharedState.h"
#include "link/ItemJob.h"
#include "link/LinkCandidates.h"
#include "link/LinkSession.h"
#include "link/ModuleSearch.h"
#include "link/SerialLink.h"
#include "link/StartupRead.h"
#include "link/ToolServices.h"
#include "link/WriteList.h"
#include "protocol/ResponseParser.h"

#include <QHash>
#include <QObject>

namespace mv47 {

// Why a job of the client failed, and the parameter concerned.
struct ClientFailure {
    enum class Reason {
        NoModule,       // detection: no candidate answered
        ItemUnanswered, // an item stayed unanswered through all its tries
        ItemNotSent,    // a write item's command does not fit in one frame
        PortClosed,     // a write asked for while the port is closed
    };
    Reason reason = Reason::NoModule;
    QString paramId; // the item concerned ("000E00"); empty for detection
};

// The module on a serial port, for a program without windows (a QCoreApplication is enough):
// finds it, reads its 37 parameters and writes lists of parameters, with the very jobs, timing
// and retries of the tool's windows. One job runs at a time; starting one stops the one before.
// Messages the jobs show (send failures, "查询失败！" ...) go to the prompts it is handed.
//
//   ModuleClient client(timers, port, prompts);
//   connect(&client, &ModuleClient::Finished, ...);
//   client.Detect(BuildCandidateList({"COM3"}, BaudChoices(), FormatChoices()));
//   ... on Finished(Job::Detection): client.ReadAll(); then client.State().Params
class ModuleClient : public QObject, private StatusPanels {
    Q_OBJECT
public:
    enum class Job { Detection, Read, Write };
    Q_ENUM(Job)

    ModuleClient(TimerFactory& timers, SerialPort& port, UserPrompts& prompts,
                 QObject* parent = nullptr);
    ~ModuleClient() override;

    // The parameter store (display texts by slot) and the identifier list.
    SharedState& State() { return state_; }
    // The link's parts, for jobs of the windows' own kind.
    const ToolServices& Services() const { return services_; }
    // The port and settings the module was found on (or last opened).
    LinkCandidate Connection() const;
    // Why the ports of the last detection that never opened could not be opened, one line each.
    QStringList OpenFailureLines() const { return search_.OpenFailureLines(); }
    QStringList OpenFailureHints() const { return search_.OpenFailureHints(); }

    // The pace of every job from now on (Standard until set).
    void SetPace(LinkPace pace) { link_.SetPace(pace); }

    // Tries the candidates in order, one per second (at the fast pace: one per quick window),
    // with the probe; the first that answers keeps the port open.
    void Detect(const QList<LinkCandidate>& candidates);
    // Reads the 37 parameters of the start-up read into the store.
    void ReadAll();
    // Writes the items in order as Set all does; each item's display text goes into its store
    // slot first. Nothing is sent while the port is closed.
    void Write(const QList<WriteItem>& items);
    // Stops the running job at once; it reports Stopped.
    void Stop();

Q_SIGNALS:
    // Detection: candidate `index` (from 0) of `count` is being tried now.
    void Attempting(int index, int count, const mv47::LinkCandidate& candidate);
    // `done` of `count` items answered (read and write).
    void Progress(ModuleClient::Job job, int done, int count);
    void Finished(ModuleClient::Job job);
    // Detection: no candidate answered. Read, write: an item stayed unanswered after four
    // tries, or could not be sent.
    void Failed(ModuleClient::Job job, const mv47::ClientFailure& failure);
    void Stopped(ModuleClient::Job job);

private:
    void SetPanelText(int panel, const QString& text) override { panels_[panel] = text; }
    QString PanelText(int panel) const override { return panels_.value(panel); }
    bool SendWriteItem(int index);
    void Fail(Job job, ClientFailure::Reason reason);

    SharedState state_;
    ResponseParser parser_{state_};
    SerialLink link_;
    LinkSession session_{state_, parser_};
    ToolServices services_;
    QHash<int, QString> panels_;
    int itemsDone_ = 0; // answered items of the running read or write
    ModuleSearch search_;
    StartupRead read_;
    ItemJob write_;
};

} // namespace mv47
