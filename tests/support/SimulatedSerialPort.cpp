/*
 * Connects the tool's writes to the simulated module and schedules the module's replies on the
 * virtual clock. Write records the bytes and, only when ModuleHears, passes them to the module and
 * hands each reply chunk to Deliver. Deliver cuts the chunk into pieces and queues one clock
 * callback per piece. When it runs, each callback checks through the alive_ token that the port
 * object still lives, that the port is open, and, for replies, through the opening_ counter, that
 * the port has not been reopened since.
 */
#include "support/SimulatedSerialPort.h"

namespace mv47::test {

SimulatedSerialPort::SimulatedSerialPort(VirtualClock& clock, sim::ModuleModel& module)
    : clock_(clock), module_(module) {}

bool SimulatedSerialPort::Open(const PortAddress& address, const QString& settings) {
    // Every attempt is recorded, including those that fail below.
    openAttempts_.append({address, settings});
    Close();
    SetOpenFailure({});
    const auto line = sim::ParseLineSettings(settings);
    // The failure checks run in order: an explicit open error wins over a missing port, which wins
    // over a refusal or unparsable settings.
    if (const auto error = openErrors_.find(address); error != openErrors_.end()) {
        SetOpenFailure(error->second);
        return false;
    }
    if (!presentPorts_.contains(address)) {
        SetOpenFailure({PortOpenError::NotFound, {}, {}});
        return false;
    }
    if (refuseOpen_ || !line) {
        SetOpenFailure({PortOpenError::Other, {}, {}});
        return false;
    }
    open_ = true;
    // A new opening number makes replies still pending for the previous opening drop when they
    // fall due.
    ++opening_;
    line_ = *line;
    openedPort_ = address;
    openedSettings_ = settings;
    return true;
}

void SimulatedSerialPort::Close() {
    open_ = false;
    input_.clear();
}

QByteArray SimulatedSerialPort::ReadAll() {
    QByteArray bytes;
    bytes.swap(input_);
    return bytes;
}

void SimulatedSerialPort::SetPieces(int pieceSize, int gapMs) {
    pieceSize_ = pieceSize;
    pieceGapMs_ = gapMs;
}

bool SimulatedSerialPort::ModuleHears() const {
    return open_ && modulePort_.IsSet() && openedPort_ == modulePort_ && module_.Accepts(line_);
}

bool SimulatedSerialPort::Write(const QByteArray& bytes) {
    if (!open_ || failWrites_)
        return false;
    written_.append(bytes);
    if (!ModuleHears())
        return true;
    // Delays accumulate: with the default line delay of 5 and chunks delayed 0 and 10, the chunks
    // arrive at 5 and 15 ms.
    qint64 due = lineDelayMs_;
    for (const sim::ReplyChunk& chunk : module_.Receive(bytes)) {
        due += chunk.delayMs;
        Deliver(due, chunk.bytes, true);
    }
    return true;
}

void SimulatedSerialPort::InjectAfter(qint64 delayMs, const QByteArray& bytes) {
    Deliver(delayMs, bytes, false);
}

void SimulatedSerialPort::Deliver(qint64 delayMs, const QByteArray& bytes, bool onlySameOpening) {
    // With pieceSize 3, gap 2 and delay 5, seven bytes arrive as 3, 3 and 1 bytes at 5, 7 and 9
    // ms; empty bytes schedule nothing.
    const int pieceSize = pieceSize_ > 0 ? pieceSize_ : int(bytes.size());
    const quint64 opening = opening_;
    // A weak reference: once the port is destroyed, the lock below fails and the late callback
    // returns without touching this object.
    const std::weak_ptr<bool> alive = alive_;
    qint64 due = delayMs;
    for (qsizetype start = 0; start < bytes.size(); start += pieceSize, due += pieceGapMs_) {
        const QByteArray piece = bytes.mid(start, pieceSize);
        clock_.CallAfter(due, [this, alive, piece, opening, onlySameOpening] {
            const auto living = alive.lock();
            if (!living || !open_ || (onlySameOpening && opening != opening_))
                return;
            input_.append(piece);
            emit BytesArrived();
        });
    }
}

void SimulatedSerialPort::Remove(const QString& reason) {
    if (!open_)
        return;
    // The port leaves the present list, so reopening it fails as not present until SetPresentPorts
    // brings it back.
    presentPorts_.removeAll(openedPort_);
    Close();
    emit PortLost(reason);
}

} // namespace mv47::test
