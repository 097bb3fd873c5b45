/*
 * Gathers received bytes into one frame whose size limit follows the link's task, and returns that
 * frame as bytes.
 */
#include "core/SharedState.h"

#include "core/StoreSlots.h"

namespace mv47 {

int SharedState::RxCapacity() const {
    return LinkTask == TaskCode::ConsoleReceive ? ConsoleRxBufferSize : RxBufferSize;
}

void SharedState::GatherByte(quint8 byte) {
    // A count of zero or less means the last frame was parsed: start anew at position 0 with no
    // cut.
    if (RxCount <= 0) {
        RxCount = 0;
        RxCut = false;
    }
    if (RxCount >= RxCapacity()) {
        RxCut = true;
        return;
    }
    RxBuffer[RxCount] = byte;
    ++RxCount;
}

QByteArray SharedState::ReceivedFrame() const {
    const int count = qBound(0, int(RxCount), int(RxBuffer.size()));
    return QByteArray(reinterpret_cast<const char*>(RxBuffer.data()), count);
}

} // namespace mv47
