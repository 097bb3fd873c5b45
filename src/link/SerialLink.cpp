/*
 * Carries frames to the port and gathers answer bytes into the shared receive buffer, handing each
 * answer to the parser once the line has been quiet for an interval set from the baud rate.
 * Sending records what kind of answer is awaited; at the fast pace the first bytes of an answer
 * decide whether it may end by its known length instead, with the guard timer holding it briefly
 * before it is parsed. Both timers lead to OnQuiet, which parses and leaves RxCount at zero.
 */
#include "link/SerialLink.h"

#include "link/LineTiming.h"
#include "link/LinkTexts.h"
#include "protocol/ResponseParser.h"

namespace mv47 {

SerialLink::SerialLink(SharedState& state, SerialPort& port, TimerFactory& timers,
                       UserPrompts& prompts, ResponseParser& parser, QObject* parent)
    : QObject(parent), state_(state), port_(port), prompts_(prompts), parser_(parser),
      quietTimer_(timers.CreateTimer(0ms, [this] { OnQuiet(); })),
      guardTimer_(timers.CreateTimer(0ms, [this] { OnGuard(); })) {
    connect(&port_, &SerialPort::BytesArrived, this, &SerialLink::OnBytesArrived);
}

SerialLink::~SerialLink() = default;

std::chrono::milliseconds SerialLink::QuietIntervalFor(const QString& settings) {
    // Only the text before the first comma counts: "1200,N,8,1" gives 300 ms, and an empty or
    // unknown rate gives 100 ms.
    const QString baud = settings.section(QLatin1Char(','), 0, 0).trimmed();
    if (baud == QLatin1String("1200"))
        return 300ms;
    if (baud == QLatin1String("2400"))
        return 200ms;
    return 100ms;
}

bool SerialLink::OpenPort(const PortAddress& address, const QString& settings) {
    quietTimer_->SetInterval(QuietIntervalFor(settings));
    guardTimer_->SetInterval(AnswerGuardFor(settings));
    if (port_.IsOpen())
        port_.Close();
    address_ = address;
    settings_ = settings;
    return port_.Open(address, settings);
}

void SerialLink::ClosePort() {
    quietTimer_->Disarm();
    guardTimer_->Disarm();
    // Dropping the partial frame keeps its bytes from being joined to the first answer after the
    // port is opened again.
    state_.RxCount = 0;
    if (port_.IsOpen())
        port_.Close();
}

void SerialLink::SendFrame(const FrameBuffer& buffer, int count) {
    if (count < 1 || count > FrameBufferSize) {
        prompts_.Warning(LinkTexts::SendFailed);
        return;
    }
    // A frame too short to hold the command byte counts as no command, so no answer length is
    // looked for.
    const quint8 command = count > CommandByte ? buffer[CommandByte] : 0;
    answerTo_ = command == ReadCode    ? AnswerTo::Read
                : command == WriteCode ? AnswerTo::Write
                                       : AnswerTo::Nothing;
    Send(QByteArray(reinterpret_cast<const char*>(buffer.data()), count));
}

void SerialLink::SendBytes(const QByteArray& bytes) {
    answerTo_ = AnswerTo::Nothing;
    Send(bytes);
}

void SerialLink::Send(const QByteArray& bytes) {
    if (!port_.IsOpen())
        return; // the sender's watchdog tells the user in its own time
    if (bytes.isEmpty() || !port_.Write(bytes))
        prompts_.Warning(LinkTexts::SendFailed);
}

void SerialLink::OnBytesArrived() {
    // The framing choice is made only at the start of a frame (nothing gathered, no guard
    // running), so it holds for every byte of that answer.
    if (state_.RxCount == 0 && !guardTimer_->IsArmed()) {
        framingByLength_ = pace_ == LinkPace::Fast && answerTo_ != AnswerTo::Nothing &&
                           state_.LinkTask != TaskCode::ConsoleReceive;
    }
    const bool gathered = ComTR();
    quietTimer_->Arm();
    if (framingByLength_ && gathered)
        FrameByLength();
}

void SerialLink::FrameByLength() {
    if (guardTimer_->IsArmed()) {
        // The answer goes on past its length: the line's silence ends it, nothing is lost.
        guardTimer_->Disarm();
        framingByLength_ = false;
        return;
    }
    const QByteArrayView gathered(reinterpret_cast<const char*>(state_.RxBuffer.data()),
                                  state_.RxCount);
    const AnswerEnd end = FindAnswerEnd(answerTo_, gathered);
    const bool known = end.kind == AnswerEnd::Kind::At;
    if (end.kind == AnswerEnd::Kind::NeedMore || (known && end.size > gathered.size()))
        return; // the quiet timer still ends an answer that stops short
    // Exactly the answer's length: the quiet timer gives way to the guard, so the answer is parsed
    // after the guard rather than after the full quiet interval.
    if (known && end.size == gathered.size()) {
        quietTimer_->Disarm();
        guardTimer_->Arm();
        return;
    }
    framingByLength_ = false; // no length to go by, or bytes beyond it
}

bool SerialLink::ComTR() {
    // All waiting bytes are taken per notification; the quiet interval counts from the last.
    bool gathered = false;
    // BytesWaiting is checked again because bytes may arrive while earlier ones are gathered; an
    // empty read ends the loop so a port that reports bytes but returns none cannot spin.
    while (port_.IsOpen() && port_.BytesWaiting() > 0) {
        const QByteArray bytes = port_.ReadAll();
        if (bytes.isEmpty())
            break;
        quietTimer_->Disarm();
        for (char byte : bytes)
            state_.GatherByte(quint8(byte));
        quietTimer_->Arm();
        gathered = true;
    }
    return gathered;
}

void SerialLink::OnGuard() {
    // The guard running out means no byte followed an answer of exact length, so the frame is
    // complete and is parsed as on silence.
    guardTimer_->Disarm();
    OnQuiet();
}

void SerialLink::OnQuiet() {
    quietTimer_->Disarm();
    parser_.ParseResponse(); // leaves RxCount at 0 for the next frame
}

} // namespace mv47
