/*
 * Drives one command on one port from detection to a single outcome. Start has ModuleClient try
 * the candidate links, and each Finished or Failed report, together with FileWrite's stage
 * signals, moves the run through its phases. The current phase is kept in phase_ so that failures
 * and progress can be told apart. A run ends in Succeed or Fail, which set over_, stop the client
 * and emit Done; most handlers check over_, so reports arriving after the end change nothing.
 */
#include "ctl/PortRun.h"

#include "ctl/CtlCaptions.h"
#include "files/IniFile.h"
#include "files/ParamFile.h"
#include "link/LastKnownLink.h"
#include "link/LinkLists.h"
#include "link/RecentNetworkPorts.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include "console/ConsoleSend.h"
#include "console/ReceivedUserData.h"
#include "core/StoreSlots.h"
#include "core/TaskCode.h"
#include "protocol/ResponseParser.h"

#include <QDir>
#include <QSet>

namespace mv47::ctl {

namespace {

// Any encoding other than Ansi or Unicode, the default included, is sent as hex.
TextFormat FormatOf(SendEncoding encoding) {
    switch (encoding) {
    case SendEncoding::Ansi:
        return TextFormat::Ansi;
    case SendEncoding::Unicode:
        return TextFormat::Unicode;
    default:
        return TextFormat::Hex;
    }
}

} // namespace

PortRun::PortRun(const CtlOptions& options, QString label, QList<LinkCandidate> candidates,
                 const TextTable* fileStore, const PortRunSeams& seams, QObject* parent)
    : QObject(parent), options_(options), fileStore_(fileStore), candidates_(std::move(candidates)),
      timers_(seams.timers), port_(seams.ports), client_(timers_, port_, seams.prompts) {
    client_.SetPace(options_.fast ? LinkPace::Fast : LinkPace::Standard);
    outcome_.label = label;
    progress_.label = std::move(label);
    connect(&client_, &ModuleClient::Finished, this, &PortRun::OnFinished);
    connect(&client_, &ModuleClient::Failed, this, &PortRun::OnFailed);
    connect(&client_, &ModuleClient::Progress, this, &PortRun::OnProgress);
    // A port that goes away ends the run at once; during the search it is only skipped.
    connect(&port_, &SerialPort::PortLost, this, [this](const QString& reason) {
        if (over_ || phase_ == Phase::Detect)
            return;
        const QString lost = Texts().portLost.arg(client_.Connection().address.Name(), reason);
        FailNamingWrites(RunFailure{RunFailure::Reason::PortLost, {}, {}, {}, lost, {}});
    });
}

void PortRun::Start() {
    // The clock starts before detection, so the reported time covers the whole run. Step clears
    // the count, so the number of candidates is set only after Step returns.
    clock_.start();
    Step(Phase::Detect, Texts().detecting);
    progress_.count = int(candidates_.size());
    client_.Detect(candidates_);
}

void PortRun::Step(Phase phase, const QString& name) {
    phase_ = phase;
    progress_.step = name;
    progress_.done = 0;
    progress_.count = 0;
    Q_EMIT ProgressChanged(progress_);
}

void PortRun::OnProgress(ModuleClient::Job, int done, int count) {
    progress_.done = done;
    progress_.count = count;
    Q_EMIT ProgressChanged(progress_);
}

// A finished write job is left to FileWrite, which ends the run through its own Done or NotTaken
// signal.
void PortRun::OnFinished(ModuleClient::Job job) {
    if (over_)
        return;
    switch (job) {
    case ModuleClient::Job::Detection:
        AfterDetection();
        break;
    case ModuleClient::Job::Read:
        AfterRead();
        break;
    case ModuleClient::Job::Write:
        break; // the file write goes on by itself
    }
}

void PortRun::OnFailed(ModuleClient::Job job, const ClientFailure& failure) {
    if (over_)
        return;
    using Reason = RunFailure::Reason;
    Reason reason = Reason::NoModule;
    switch (failure.reason) {
    case ClientFailure::Reason::NoModule: {
        // A port that could not be opened is named with its reason, as the windows name it.
        QSet<QString> ports;
        // Counting distinct names lets "fewer unopened than ports" mean that some port did open:
        // with COM1 and COM2 among the candidates and only COM1 unopened, 1 < 2 gives NoModule;
        // with both unopened, the result is PortsUnopened.
        for (const LinkCandidate& candidate : candidates_)
            ports.insert(candidate.address.Name());
        const QStringList unopened = client_.OpenFailureLines();
        if (!unopened.isEmpty()) {
            // Every port failed to open, or some opened and no module answered there.
            Fail(RunFailure{unopened.size() < ports.size() ? Reason::NoModule
                                                           : Reason::PortsUnopened,
                            {},
                            {},
                            {},
                            (unopened + client_.OpenFailureHints()).join(QLatin1Char(' ')),
                            {}});
            return;
        }
        // When every port opened and none answered, the failure falls through as plain NoModule.
        break;
    }
    case ClientFailure::Reason::ItemUnanswered:
    case ClientFailure::Reason::PortClosed:
        // An unanswered item or a closed port counts as an unanswered query only during a read
        // job; every other job, detection included, is reported as an unanswered write.
        reason = job == ModuleClient::Job::Read ? Reason::QueryUnanswered : Reason::WriteUnanswered;
        break;
    case ClientFailure::Reason::ItemNotSent:
        reason = Reason::ValueTooLong;
        break;
    }
    FailNamingWrites(RunFailure{reason, failure.paramId, {}, {}, {}, {}});
}

void PortRun::Interrupt() {
    if (!over_)
        FailNamingWrites(RunFailure{RunFailure::Reason::Interrupted, {}, {}, {}, {}, {}});
}

void PortRun::FailNamingWrites(RunFailure failure) {
    // Only a write in progress has confirmations to report. The first Confirmed() differences are
    // taken as written, capped at the list size: with 5 differences and 2 confirmed, the first two
    // are marked, and their captions and file values are joined into the message.
    if (phase_ == Phase::Write) {
        QStringList confirmed;
        const qsizetype count =
            std::min(qsizetype(write_->Confirmed()), outcome_.differences.size());
        for (qsizetype index = 0; index < count; ++index) {
            Difference& difference = outcome_.differences[index];
            difference.written = true;
            confirmed << difference.caption + QLatin1Char(' ') + difference.file;
        }
        failure.confirmed = confirmed.join(Texts().listSeparator);
    }
    Fail(std::move(failure));
}

void PortRun::WaitAtMost(std::chrono::milliseconds patience, RunFailure::Reason reason) {
    // A later call replaces the pending timer. When the timer fires after the run has ended it
    // does nothing; otherwise it fails the run with just the given reason.
    patience_ = timers_.CreateTimer(patience, [this, reason] {
        if (!over_)
            Fail(reason);
    });
    patience_->Arm();
}

void PortRun::AfterDetection() {
    const LinkCandidate found = client_.Connection();
    const QString port = found.address.Name();
    // The link that answered is saved as the last known link, and its address is remembered,
    // before the command starts, so both are kept even if the command then fails.
    outcome_.connection = port + QLatin1Char(' ') + found.settings;
    SaveLastKnownLink(KnownLinkOf(port, found.settings));
    RememberNetworkPort(found.address);
    switch (options_.command) {
    case Command::Read:
    case Command::Send:
        // A send frames its data by the module's mode and addresses, so it reads them first.
        Step(options_.command == Command::Read ? Phase::Read : Phase::Send, Texts().reading);
        client_.ReadAll();
        break;
    case Command::Write:
        WriteFile();
        break;
    case Command::Reset:
        Reset();
        break;
    // Any other command, detect itself, ends by naming the link that was found.
    default:
        outcome_.lines << Texts().found.arg(port, found.settings);
        Succeed();
        break;
    }
}

void PortRun::Reset() {
    Step(Phase::Reset, Texts().resetting);
    // The run succeeds only on the module's confirmation, as the windows' reset does.
    reset_ = std::make_unique<ModuleReset>(client_.Services());
    connect(reset_.get(), &LinkJob::Done, this, [this] {
        if (over_)
            return;
        outcome_.lines << Texts().resetDone;
        Succeed();
    });
    reset_->Start();
    // The module's Done must arrive before ResetPatience runs out; otherwise the run fails as
    // unconfirmed.
    WaitAtMost(ResetPatience, RunFailure::Reason::ResetUnconfirmed);
}

void PortRun::AfterRead() {
    // Both read and send keep the parameters read as the outcome's store, but only a send goes on
    // from here.
    outcome_.store = ParamTexts(client_.State().Params);
    if (phase_ == Phase::Read) {
        outcome_.lines << OverviewLines(outcome_.store);
        Succeed();
    } else if (phase_ == Phase::Send) {
        SendData();
    }
}

void PortRun::WriteFile() {
    // fileStore_ must point to the parameters loaded from the file whenever the command is write.
    write_ = std::make_unique<FileWrite>(client_, *fileStore_);
    connect(write_.get(), &FileWrite::StageChanged, this, &PortRun::OnWriteStage);
    connect(write_.get(), &FileWrite::Compared, this, &PortRun::OnCompared);
    connect(write_.get(), &FileWrite::Done, this, &PortRun::OnFileWritten);
    // NotTaken ends the run naming that parameter, the value the module now holds and the value
    // the file asked for, and it keeps the module's texts as the store.
    connect(write_.get(), &FileWrite::NotTaken, this,
            [this](const ParamDifference& difference, const QString& now) {
                outcome_.store = write_->ModuleTexts();
                Fail(RunFailure{RunFailure::Reason::NotTaken,
                                FindParamBySlot(difference.slot)->id.toString(),
                                now,
                                difference.file,
                                {},
                                {}});
            });
    write_->Start(options_.dryRun);
}

void PortRun::OnWriteStage(FileWrite::Stage stage) {
    const CtlTexts& texts = Texts();
    switch (stage) {
    case FileWrite::Stage::Reading:
        Step(Phase::Compare, texts.reading);
        break;
    case FileWrite::Stage::Writing:
        Step(Phase::Write, texts.writing);
        break;
    case FileWrite::Stage::Verifying:
        // Verification follows the writing, so every difference is marked written here; a failure
        // before this point marks only the confirmed ones.
        for (Difference& difference : outcome_.differences)
            difference.written = true;
        Step(Phase::Verify, texts.verifying);
        break;
    default:
        break;
    }
}

void PortRun::OnCompared() {
    outcome_.store = write_->ModuleTexts();
    // The differences keep FileWrite's order, and FailNamingWrites counts confirmed writes from
    // the front of this list.
    for (const ParamDifference& difference : write_->Differences()) {
        outcome_.differences << Difference{difference.slot,
                                           CaptionOf(*FindParamBySlot(difference.slot)),
                                           difference.module, difference.file};
    }
    if (outcome_.differences.isEmpty())
        outcome_.lines << Texts().noDifferences;
}

void PortRun::OnFileWritten() {
    outcome_.store = write_->ModuleTexts();
    // A dry run, or a module that already matches the file, ends without the count line; the
    // differences alone show what would change.
    if (!outcome_.differences.isEmpty() && !options_.dryRun)
        outcome_.lines << Texts().written.arg(outcome_.differences.size());
    Succeed();
}

void PortRun::SendData() {
    const CtlTexts& texts = Texts();
    const SharedState& state = client_.State();
    SendRequest request;
    // The frame is built from the parameters just read: framing, passive and identity addresses,
    // and the default phone number.
    request.format = FormatOf(options_.encoding);
    request.text = options_.data;
    request.frame.framing = FramingOf(state.Params);
    request.frame.kind = MessageKind::GprsTransparent;
    request.frame.passiveAddress = ParamText(state.Params, Slot::PassiveAddress);
    request.frame.identityAddress = ParamText(state.Params, Slot::IdentityAddress);
    request.frame.phone = ParamText(state.Params, Slot::DefaultPhone);
    const BytesOrFailure bytes = SendBytesFor(request);
    // Data that cannot be encoded fails the run before anything is sent.
    if (bytes.Failed()) {
        Fail(RunFailure{RunFailure::Reason::DataRefused, {}, {}, {}, bytes.failure, {}});
        return;
    }
    Step(Phase::Send, texts.sending);
    const ToolServices& services = client_.Services();
    // The receiving task is served and the reply handler is connected before the bytes go out, so
    // an early answer is not missed.
    services.session.Serve(TaskCode::ConsoleReceive);
    connect(&services.parser, &ResponseParser::UserDataReceived, this, [this, request] {
        if (over_)
            return;
        SharedState& state = client_.State();
        const QByteArray frame = state.ReceivedFrame();
        const ReceivedUserData received =
            DecodeReceivedFrame(frame, request.frame.framing, request.format);
        // The raw frame is printed as spaced upper-case hex, so bytes 0x0a 0xff give "0A FF",
        // followed by the decoded text when the frame carries data.
        outcome_.lines << QString::fromLatin1(frame.toHex(' ').toUpper());
        if (received.fields.hasData)
            outcome_.lines << received.text;
        Succeed();
    });
    services.link.SendBytes(bytes.bytes);
    // The reply timer starts only after sending; if no answer arrives within ReplyPatience, the
    // run fails as NoReply.
    WaitAtMost(ReplyPatience, RunFailure::Reason::NoReply);
}

void PortRun::Succeed() {
    // over_ is set first so that any report arriving after this point is ignored; the elapsed time
    // includes detection.
    over_ = true;
    outcome_.ok = true;
    outcome_.milliseconds = clock_.elapsed();
    client_.Stop();
    Q_EMIT Done();
}

void PortRun::Fail(RunFailure failure) {
    over_ = true;
    outcome_.ok = false;
    // The message is built from the failure before the failure is moved into the outcome.
    outcome_.error = FailureText(failure, Texts());
    outcome_.failure = std::move(failure);
    outcome_.milliseconds = clock_.elapsed();
    client_.Stop();
    Q_EMIT Done();
}

} // namespace mv47::ctl
