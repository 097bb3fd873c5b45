// Feeds arbitrary bytes from a serial server to the Telnet decoder, cut in two where the input
// says; then checks that escaped data decodes back to itself.
#include "platform/TelnetStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    const QByteArrayView bytes(data, qsizetype(size));
    const qsizetype cut = size == 0 ? 0 : qsizetype(data[0] % (size + 1));
    TelnetDecoder decoder;
    const QByteArray decoded = decoder.Feed(bytes.first(cut)) + decoder.Feed(bytes.sliced(cut));
    if (decoded.size() > bytes.size())
        __builtin_trap();
    for (const QByteArray& sub : decoder.TakeSubnegotiations()) {
        if (sub.size() > TelnetDecoder::MaxSubnegotiation)
            __builtin_trap();
    }
    decoder.TakeNegotiations();

    TelnetDecoder plain;
    if (plain.Feed(EscapeTelnetData(bytes)) != bytes.toByteArray() ||
        !plain.TakeNegotiations().isEmpty())
        __builtin_trap();
    return 0;
}
