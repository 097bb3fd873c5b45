// Feeds arbitrary received bytes to the response parser under every task code.
#include "core/StoreSlots.h"
#include "protocol/ParamText.h"
#include "protocol/ResponseParser.h"
#include "protocol/ValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

const qint16 Tasks[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 51, 100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    if (size == 0)
        return 0;
    SharedState state;
    state.LinkTask = Tasks[data[0] % std::size(Tasks)];
    // Slots the server-type rule reads, so a main-domain answer can reach every branch.
    ReadParamText(state.Params, Slot::MainServerIp, QStringLiteral("0.0.0.0"));
    ReadParamText(state.Params, Slot::MainServerPort, QStringLiteral("10000"));

    ResponseParser parser(state);
    int answers = 0;
    QObject::connect(&parser, &ResponseParser::ItemAnswered, [&answers] { ++answers; });
    QObject::connect(&parser, &ResponseParser::ProbeAnswered, [&answers] { ++answers; });
    QObject::connect(&parser, &ResponseParser::UserDataReceived,
                     [&state] { (void)state.ReceivedFrame(); });

    for (std::size_t i = 1; i < size; ++i)
        state.GatherByte(data[i]);
    parser.ParseResponse();
    if (state.RxCount > RxBufferSize || answers > 1)
        __builtin_trap();
    return 0;
}
