#include "core/SharedState.h"

#include "core/StoreSlots.h"

namespace mv47 {

int SharedState::RxCapacity() const {
    return LinkTask == TaskCode::ConsoleReceive ? ConsoleRxBufferSize : RxBufferSize;
}

void SharedState::GatherByte(quint8 byte) {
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

void FillParamIdList(SharedState& state) {
    // The version comes first because it doubles as the detection probe; the main domain comes
    // last because decoding it reads the slots that server type, IP and ports fill.
    static const char* const order[StartupReadCount] = {
        "000000", "000450", "000451", "000452", "000453", "000454", "000813", "000801",
        "000802", "000803", "000805", "000806", "000807", "000808", "00080A", "00080B",
        "00080C", "00080D", "00080E", "000D01", "000D02", "000D03", "000E00", "000E01",
        "000E02", "000F02", "000F03", "000F04", "000F05", "000F06", "000F07", "000F08",
        "000F09", "000F0A", "000F0B", "000F0C", "000804"};
    for (int index = 1; index <= StartupReadCount; ++index)
        state.ParamIdList[index] = QString::fromLatin1(order[index - 1]);
    state.ParamStore[Slot::PowerSaving] = OffText;
}

} // namespace mv47
