#include "protocol/ResponseParser.h"

#include "protocol/CommandFrame.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {
constexpr int MinimumAnswerSize = 12; // header and answer code
constexpr quint8 IdentityGroup = 0x0D;
constexpr quint8 IdentityStatusItem = 0x04;

// The tasks whose job walker sends a next item when an answer arrives. The identity change (51)
// only has its answers decoded, even when it is registered so that it can be stopped.
bool StepsJobWalker(qint16 task) {
    return (task >= TaskCode::Connected && task <= TaskCode::SmsChannelWrite) ||
           task == TaskCode::SetAllWrite;
}
} // namespace

void JobWalkerRegistry::Register(qint16 task, AnswerHandler onAnswer, StopHandler stop) {
    walkers_.insert(task, Walker{std::move(onAnswer), std::move(stop)});
}

void JobWalkerRegistry::Unregister(qint16 task) {
    walkers_.remove(task);
}

bool JobWalkerRegistry::Notify(qint16 task) const {
    const auto it = walkers_.constFind(task);
    if (it == walkers_.constEnd() || !it->onAnswer)
        return false;
    it->onAnswer();
    return true;
}

void JobWalkerRegistry::StopAll() const {
    for (const Walker& walker : walkers_) {
        if (walker.stop)
            walker.stop();
    }
}

void ResponseParser::ParseResponse() {
    lastFrame_.clear();
    if (state_.RxCount <= 0 || state_.LinkTask == TaskCode::NoLink) {
        state_.RxCount = 0; // nothing new to look at, or nobody listening
        return;
    }
    if (state_.LinkTask == TaskCode::ConsoleReceive) {
        if (hooks_.showReceived)
            hooks_.showReceived();
        state_.RxCount = 0;
        return;
    }
    // The frame is taken out before anyone hears of it: a walker that shows a message box runs
    // the event loop, and bytes arriving meanwhile must start a frame of their own.
    lastFrame_ = state_.ReceivedFrame();
    const QByteArray frame = lastFrame_;
    state_.RxCount = 0;
    if (frame.size() >= MinimumAnswerSize && HasValidHeader(frame)) {
        if (state_.LinkTask == TaskCode::AutoDetect)
            ParseDetection(frame);
        else
            ParseAnswer(frame);
    }
}

bool ResponseParser::HasValidHeader(const QByteArray& frame) const {
    for (size_t i = 0; i < FrameMarker.size(); ++i) {
        if (quint8(frame[int(i)]) != FrameMarker[i])
            return false;
    }
    return quint8(frame[6]) == FixedWordHigh && quint8(frame[7]) == FixedWordLow;
}

void ResponseParser::ParseDetection(const QByteArray& frame) {
    // Only group and item are looked at, so an echo of the probe itself also counts.
    if (frame[9] != 0 || frame[10] != 0)
        return;
    state_.LinkTask = TaskCode::Connected;
    state_.RepowerPending = true;
    if (hooks_.onModuleDetected)
        hooks_.onModuleDetected();
}

void ResponseParser::ParseAnswer(const QByteArray& frame) {
    if (quint8(frame[CommandByte]) <= ReadCode)
        return; // an echo of a command; the walker's watchdog resends
    const qint16 task = state_.LinkTask;
    if (TaskCode::AsksForValues(task)) {
        if (quint8(frame[9]) == IdentityGroup && quint8(frame[10]) == IdentityStatusItem) {
            if (hooks_.showIdStatus && frame.size() > ValueStart)
                hooks_.showIdStatus(quint8(frame[ValueStart]));
        } else {
            DecodeAnswer(state_.ParamStore, QByteArrayView(frame));
        }
    }
    if (StepsJobWalker(task))
        walkers_.Notify(task);
}

} // namespace mv47
