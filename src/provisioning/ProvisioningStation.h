#pragma once

#include "link/FileWrite.h"
#include "link/LinkCandidates.h"
#include "link/ModuleClient.h"
#include "platform/AddressedPort.h"
#include "platform/Timer.h"
#include "platform/UnattendedPrompts.h"

#include <QObject>
#include <functional>
#include <optional>

namespace mv47 {

// How one module's set-up ended.
struct StationResult {
    enum class Kind {
        Written,  // the differences were written and read back
        Matching, // the module held the template's values already; nothing was written
        Failed,
    };
    Kind kind = Kind::Failed;
    QString port;   // where the module was found ("COM3"); empty when none was
    QString reason; // why it failed
    QList<ParamDifference> differences;
    int confirmed = 0; // how many differences, in order, the module confirmed
};

// A provisioning station: a template parameter file written to one module after another on the
// port of its own, the way mv47ctl write does it. Each Next finds a module (last-known settings
// first), reads it, writes only what differs from the template and reads it back.
class ProvisioningStation : public QObject {
    Q_OBJECT
public:
    // Where to search, in order, at each Next.
    using CandidateSource = std::function<QList<LinkCandidate>()>;

    ProvisioningStation(TimerFactory& timers, SerialPortFactory ports, CandidateSource candidates,
                        QObject* parent = nullptr);
    ~ProvisioningStation() override;

    // Takes the template's values; why it cannot be used otherwise.
    std::optional<QString> SetTemplate(const QString& path);
    const QString& TemplatePath() const { return templatePath_; }
    bool IsBusy() const { return busy_; }
    // The link to the module, for listeners (its parameter model reports each write).
    ModuleClient& Client() { return client_; }

    // Sets up the module now attached; does nothing while one is being set up.
    void Next();

Q_SIGNALS:
    // The station is about to take the port: whatever else holds it lets it go.
    void Starting();
    void StepChanged(const QString& step);
    void ModuleFound(const QString& port);
    // The module's values were read (its version and identity address are known).
    void ModuleRead();
    void Finished(const mv47::StationResult& result);

private:
    void OnFailed(ModuleClient::Job job, const ClientFailure& failure);
    void Finish(StationResult::Kind kind, const QString& reason = {});

    CandidateSource candidates_;
    UnattendedPrompts prompts_; // the result tells what went wrong
    AddressedPort port_;
    ModuleClient client_;
    TextTable template_;
    QString templatePath_;
    FileWrite write_;
    bool busy_ = false;
    StationResult result_;
};

} // namespace mv47

Q_DECLARE_METATYPE(mv47::StationResult)
