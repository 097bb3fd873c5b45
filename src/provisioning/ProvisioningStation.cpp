/*
 * Runs one module's setup on each Next: it searches the candidates, records the link of the module
 * it finds, starts the template file write, relays the write's stages as step texts and ends in
 * Finish with a result. busy_ gates every handler, so client, port and write signals that arrive
 * outside a run are ignored. Finish clears busy_, fills in the result, stops the client and closes
 * the port. Next does nothing until SetTemplate has succeeded.
 */
#include "provisioning/ProvisioningStation.h"

#include "files/ParamFileValues.h"
#include "link/LastKnownLink.h"
#include "link/RecentNetworkPorts.h"
#include "protocol/ParamTable.h"
#include "provisioning/StationTexts.h"

#include <QDir>

namespace mv47 {

// Members are initialised in declaration order, which puts prompts_ and port_ before client_, and
// client_ and template_ before write_ that is built from them.
ProvisioningStation::ProvisioningStation(TimerFactory& timers, SerialPortFactory ports,
                                         CandidateSource candidates, QObject* parent)
    : QObject(parent), candidates_(std::move(candidates)), port_(std::move(ports)),
      client_(timers, port_, prompts_), write_(client_, template_) {
    // Registering the type lets StationResult travel through queued signal connections.
    qRegisterMetaType<StationResult>();
    connect(&client_, &ModuleClient::Finished, this, [this](ModuleClient::Job job) {
        // Only the end of detection moves the run on; the read and write jobs report through
        // write_.
        if (!busy_ || job != ModuleClient::Job::Detection)
            return;
        const LinkCandidate found = client_.Connection();
        // The found link is stored as the last known link, and its network port remembered, before
        // the write begins.
        SaveLastKnownLink(KnownLinkOf(found.address.Name(), found.settings));
        RememberNetworkPort(found.address);
        // A non-empty port marks the search as over; the PortLost handler and Finish both test it.
        result_.port = found.address.Name();
        Q_EMIT ModuleFound(result_.port);
        write_.Start();
    });
    connect(&client_, &ModuleClient::Failed, this, &ProvisioningStation::OnFailed);
    connect(&client_, &ModuleClient::Stopped, this, [this] {
        if (busy_)
            Finish(StationResult::Kind::Failed, StationTexts::Stopped);
    });
    connect(&port_, &SerialPort::PortLost, this, [this](const QString& reason) {
        // During the search a port that goes away is only skipped.
        if (busy_ && !result_.port.isEmpty())
            Finish(StationResult::Kind::Failed, StationTexts::PortLost.arg(result_.port, reason));
    });
    connect(&write_, &FileWrite::StageChanged, this, [this](FileWrite::Stage stage) {
        switch (stage) {
        case FileWrite::Stage::Reading:
            Q_EMIT StepChanged(StationTexts::Reading);
            break;
        case FileWrite::Stage::Writing:
            Q_EMIT StepChanged(StationTexts::Writing);
            break;
        case FileWrite::Stage::Verifying:
            Q_EMIT StepChanged(StationTexts::Verifying);
            break;
        default:
            break;
        }
    });
    connect(&write_, &FileWrite::Compared, this, &ProvisioningStation::ModuleRead);
    connect(&write_, &FileWrite::Done, this, [this] {
        // An empty difference list means the module already held every template value.
        Finish(write_.Differences().isEmpty() ? StationResult::Kind::Matching
                                              : StationResult::Kind::Written);
    });
    connect(&write_, &FileWrite::NotTaken, this,
            [this](const ParamDifference& difference, const QString& now) {
                const ParamSpec* param = FindParamBySlot(difference.slot);
                Finish(StationResult::Kind::Failed,
                       StationTexts::NotTaken.arg(ParamNameOf(param->id.toString()), now,
                                                  difference.file));
            });
}

ProvisioningStation::~ProvisioningStation() = default;

// On any problem the message is returned and the previous template and path stay in place.
std::optional<QString> ProvisioningStation::SetTemplate(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const ParamFileValues file = ReadParamFileValues(path);
    switch (file.problem) {
    case ParamFileValues::Problem::Unreadable:
        return StationTexts::TemplateUnreadable.arg(shown, file.reason);
    case ParamFileValues::Problem::NoSection:
        return StationTexts::TemplateNoSection.arg(shown);
    case ParamFileValues::Problem::None:
        break;
    }
    // Every value problem is reported, one per line.
    if (const QStringList problems = CheckFileValues(file.values); !problems.isEmpty())
        return problems.join(QLatin1Char('\n'));
    template_ = file.values;
    templatePath_ = path;
    return std::nullopt;
}

void ProvisioningStation::Next() {
    // An empty path means no template has been taken yet.
    if (busy_ || templatePath_.isEmpty())
        return;
    busy_ = true;
    // Cleared so the port and differences of the previous module do not carry over.
    result_ = {};
    // Starting comes before detection so that other holders of the port release it first.
    Q_EMIT Starting();
    Q_EMIT StepChanged(StationTexts::Detecting);
    client_.Detect(candidates_());
}

void ProvisioningStation::OnFailed(ModuleClient::Job job, const ClientFailure& failure) {
    if (!busy_)
        return;
    const QString param = ParamNameOf(failure.paramId);
    switch (failure.reason) {
    case ClientFailure::Reason::NoModule: {
        QStringList reason{StationTexts::NoModule};
        // The lines about ports that could not be opened follow the main message.
        reason << client_.OpenFailureLines();
        Finish(StationResult::Kind::Failed, reason.join(QLatin1Char('\n')));
        break;
    }
    case ClientFailure::Reason::ItemNotSent:
        Finish(StationResult::Kind::Failed, StationTexts::WriteTooLong.arg(param));
        break;
    case ClientFailure::Reason::ItemUnanswered:
    case ClientFailure::Reason::PortClosed:
        // A closed port is reported like an unanswered item; the wording depends on whether the
        // job was a read or a write.
        Finish(StationResult::Kind::Failed, job == ModuleClient::Job::Read
                                                ? StationTexts::ReadUnanswered.arg(param)
                                                : StationTexts::WriteUnanswered.arg(param));
        break;
    }
}

void ProvisioningStation::Finish(StationResult::Kind kind, const QString& reason) {
    // busy_ is cleared first, so a Stopped or Failed signal the client raises while stopping does
    // not finish the run twice.
    busy_ = false;
    result_.kind = kind;
    result_.reason = reason;
    if (!result_.port.isEmpty()) {
        // The write began once the module was found.
        result_.differences = write_.Differences();
        // On failure this counts the differences the module confirmed; otherwise every difference
        // counts, for example 3 written gives 3 and a matching module gives 0.
        result_.confirmed = kind == StationResult::Kind::Failed ? write_.Confirmed()
                                                                : int(result_.differences.size());
    }
    client_.Stop();
    // The port is free between two modules, for the next one and for the other windows.
    client_.Services().link.ClosePort();
    Q_EMIT Finished(result_);
}

} // namespace mv47
