#include "protocol/ResponseParser.h"

#include "protocol/CommandFrame.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {
constexpr int MinimumAnswerSize = 12; // header and answer code
constexpr quint8 IdentityGroup = 0x0D;
constexpr quint8 IdentityStatusItem = 0x04;

// The tasks whose job walker sends a next item when an answer arrives. The identity change (51)
// only has its answers decoded.
bool StepsJobWalker(qint16 task) {
    return (task >= TaskCode::Connected && task <= TaskCode::SmsChannelWrite) ||
           task == TaskCode::SetAllWrite || task == TaskCode::WriteReadBack;
}

// Only group and item are looked at, so an echo of the probe itself also counts.
bool AnswersProbe(const QByteArray& frame) {
    return frame[9] == 0 && frame[10] == 0;
}
} // namespace

void ResponseParser::ParseResponse() {
    if (state_.RxCount <= 0 || state_.LinkTask == TaskCode::NoLink) {
        state_.RxCount = 0; // nothing new to look at, or nobody listening
        return;
    }
    if (state_.LinkTask == TaskCode::ConsoleReceive) {
        Q_EMIT UserDataReceived();
        state_.RxCount = 0;
        return;
    }
    // The frame is taken out before anyone hears of it: a job that shows a message box runs the
    // event loop, and bytes arriving meanwhile must start a frame of their own.
    const QByteArray frame = state_.ReceivedFrame();
    state_.RxCount = 0;
    if (frame.size() < MinimumAnswerSize || !HasValidHeader(frame))
        return;
    if (state_.LinkTask == TaskCode::AutoDetect) {
        if (AnswersProbe(frame))
            Q_EMIT ProbeAnswered();
        return;
    }
    ParseAnswer(frame);
}

bool ResponseParser::HasValidHeader(const QByteArray& frame) const {
    for (size_t i = 0; i < FrameMarker.size(); ++i) {
        if (quint8(frame[int(i)]) != FrameMarker[i])
            return false;
    }
    return quint8(frame[6]) == FixedWordHigh && quint8(frame[7]) == FixedWordLow;
}

void ResponseParser::ParseAnswer(const QByteArray& frame) {
    if (quint8(frame[CommandByte]) <= ReadCode)
        return; // an echo of a command; the job's watchdog resends
    const qint16 task = state_.LinkTask;
    const bool asksForValues = TaskCode::AsksForValues(task);
    const bool identityStatus =
        quint8(frame[9]) == IdentityGroup && quint8(frame[10]) == IdentityStatusItem;
    if (asksForValues && identityStatus && frame.size() > ValueStart)
        Q_EMIT IdentityStatusReceived(quint8(frame[ValueStart]));
    // The job times its next send before the value is decoded: what the parameter store's
    // listeners then do with it (the overview is refreshed) runs within that wait, not ahead of
    // it.
    if (StepsJobWalker(task))
        Q_EMIT ItemAnswered();
    if (asksForValues && !identityStatus)
        DecodeAnswer(state_.Params, QByteArrayView(frame));
    // Last: a job that learns here that its command was answered may start the next job, which
    // must not take this answer for one of its own.
    Q_EMIT AnswerReceived(frame);
}

} // namespace mv47
