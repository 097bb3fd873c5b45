// Any bytes as a received user data frame, under every framing and shown in every format: the
// fields stay inside the frame and the data is the frame's bytes between them.
#include "console/ReceivedUserData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    if (size < 2)
        return 0;
    // The first byte chooses the framing and the format; the rest is the frame.
    const auto mode = DataMode(data[0] % (int(DataMode::Other) + 1));
    const bool passive = (data[0] & 0x80) != 0;
    const auto format = TextFormat((data[0] >> 4) % TextFormatCount);
    const QByteArrayView frame(data + 1, qsizetype(size - 1));
    const ReceivedUserData received = DecodeReceivedFrame(frame, {passive, mode}, format);
    const ReceivedFields& fields = received.fields;
    if (fields.dataStart < 0 || fields.dataStart > fields.dataEnd || fields.dataEnd > frame.size())
        __builtin_trap();
    if (fields.hasData && received.data != frame.sliced(fields.dataStart, fields.DataSize()))
        __builtin_trap();
    return 0;
}
