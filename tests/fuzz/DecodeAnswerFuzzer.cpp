// Decodes arbitrary answer bytes, then writes the decoded slot text back with the encoder.
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    ParameterModel model;
    const QByteArrayView answer(data, qsizetype(size));
    if (!DecodeAnswer(model, answer))
        return 0;
    const ParamSpec* param = FindParamByAnswer(std::uint8_t(answer[9]), std::uint8_t(answer[10]));
    if (param == nullptr || param->id.isEmpty())
        return 0;
    FrameBuffer buffer{};
    const int end =
        EncodeValue(param->id.toString(), ParamText(model, param->slot), buffer, ValueStart);
    // A decoded value is at most a length byte and 255 characters.
    if (end < ValueStart || end > ValueStart + 256)
        __builtin_trap();
    return 0;
}
