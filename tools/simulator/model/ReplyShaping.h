#pragma once

#include "model/ModuleParameters.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <optional>

namespace mv47::sim {

// A piece of what the module sends: `delayMs` after the previous piece (the first piece: after
// the module received the frame it answers).
struct ReplyChunk {
    int delayMs = 0;
    QByteArray bytes;

    friend bool operator==(const ReplyChunk&, const ReplyChunk&) = default;
};
using Reply = QList<ReplyChunk>;

// Misbehaviour a test or a demo can switch on.
struct FaultSwitches {
    QSet<ParamKey> silentIds; // commands for these parameters get no answer
    int answerDelayMs = 0;    // every answer comes this late
    bool garbage = false;     // answers are replaced by bytes of the same length that are no frame
    std::optional<int> splitGapMs;  // answers come in two halves with this gap between them
    bool echoCommands = false;      // a command is sent back as it came before it is answered
    std::optional<int> silentAfter; // after answering this many commands, none is answered
};

// The reply for `answer` under the switches; `command` is echoed first when echoing is on (pass
// an empty view for data that is not a command).
Reply ShapeReply(const FaultSwitches& faults, const QByteArray& answer, QByteArrayView command);
// Bytes that are no frame: never the frame marker's first byte at the start.
QByteArray GarbageBytes(qsizetype size);

} // namespace mv47::sim
