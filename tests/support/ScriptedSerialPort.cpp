/*
 * Plays the device side of a serial port on the virtual clock: scheduled arrivals append to an
 * input buffer and emit BytesArrived, ReadAll drains it, and writes are only recorded. Open, Close
 * and Unplug keep counters and the last open arguments.
 */
#include "support/ScriptedSerialPort.h"

namespace mv47::test {

bool ScriptedSerialPort::Open(const PortAddress& address, const QString& settings) {
    // Reopening closes first, which counts a close and drops unread input; address and settings
    // are recorded even when the open is refused.
    Close();
    lastAddress = address;
    lastSettings = settings;
    if (refuseOpen)
        return false;
    open_ = true;
    ++openCount;
    return true;
}

void ScriptedSerialPort::Close() {
    if (!open_)
        return;
    open_ = false;
    input_.clear();
    ++closeCount;
}

bool ScriptedSerialPort::Write(const QByteArray& bytes) {
    if (!open_ || failWrites)
        return false;
    written.append(bytes);
    return true;
}

QByteArray ScriptedSerialPort::ReadAll() {
    QByteArray bytes;
    bytes.swap(input_);
    return bytes;
}

void ScriptedSerialPort::ArriveAfter(qint64 delayMs, const QByteArray& bytes) {
    clock_.CallAfter(delayMs, [this, bytes] {
        if (!open_)
            return;
        input_.append(bytes);
        Q_EMIT BytesArrived();
    });
}

void ScriptedSerialPort::ArriveInPieces(qint64 delayMs, const QByteArray& bytes, int pieceSize,
                                        qint64 gapMs) {
    // For 10 bytes, pieceSize 4, delayMs 5 and gapMs 2, pieces of 4, 4 and 2 bytes arrive at 5, 7
    // and 9 ms.
    for (qsizetype start = 0, piece = 0; start < bytes.size(); start += pieceSize, ++piece)
        ArriveAfter(delayMs + piece * gapMs, bytes.mid(start, pieceSize));
}

void ScriptedSerialPort::NotifyWithoutBytesAfter(qint64 delayMs) {
    clock_.CallAfter(delayMs, [this] { Q_EMIT BytesArrived(); });
}

void ScriptedSerialPort::Unplug(const QString& reason) {
    if (!open_)
        return;
    Close();
    Q_EMIT PortLost(reason);
}

} // namespace mv47::test
