/*
 * Turns one answer into the timed chunks a front end sends, applying the fault switches: an echo
 * of the command, replacement by garbage, a delay or a split.
 */
#include "model/ReplyShaping.h"

namespace mv47::sim {

QByteArray GarbageBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    // The seed is fixed, so every call with the same size gives the same bytes; each byte is the
    // top byte of the generator's state.
    quint32 state = 0x2545F491u;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    if (size > 0 && quint8(bytes[0]) == 0x4F)
        bytes[0] = char(0xFF);
    return bytes;
}

Reply ShapeReply(const FaultSwitches& faults, const QByteArray& answer, QByteArrayView command) {
    Reply reply;
    // An empty answer means silence, so nothing is echoed either.
    if (answer.isEmpty())
        return reply;
    if (faults.echoCommands && !command.isEmpty())
        reply.append({0, command.toByteArray()});
    const QByteArray bytes = faults.garbage ? GarbageBytes(answer.size()) : answer;
    if (faults.splitGapMs && bytes.size() > 1) {
        // Odd lengths put the extra byte in the second half: 13 bytes go out as 6, then 7.
        const qsizetype half = bytes.size() / 2;
        reply.append({faults.answerDelayMs, bytes.first(half)});
        reply.append({*faults.splitGapMs, bytes.sliced(half)});
    } else {
        reply.append({faults.answerDelayMs, bytes});
    }
    return reply;
}

} // namespace mv47::sim
