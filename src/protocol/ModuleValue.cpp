#include "protocol/ModuleValue.h"

#include "protocol/ValueCheck.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

QByteArray ModuleBytesOf(const ParamSpec& param, const QString& text) {
    FrameBuffer buffer{};
    const int end = std::min(EncodeValue(param.id.toString(), text, buffer, 0), FrameBufferSize);
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), end);
}

bool SameModuleValue(const ParamSpec& param, const QString& one, const QString& other) {
    if (one == other)
        return true;
    // Texts the check refuses may encode alike (an address that does not parse sends nothing):
    // they are only equal as texts.
    if (!IsWritableText(param, one) || !IsWritableText(param, other))
        return false;
    return ModuleBytesOf(param, one) == ModuleBytesOf(param, other);
}

bool HoldsWrittenValue(const ParamSpec& param, const QString& held, const QString& written) {
    if (SameModuleValue(param, held, written))
        return true;
    if (param.kind != ValueKind::HexBytes || !IsWritableText(param, held) ||
        !IsWritableText(param, written))
        return false;
    const QByteArray writtenBytes = ModuleBytesOf(param, written);
    return !writtenBytes.isEmpty() && ModuleBytesOf(param, held).startsWith(writtenBytes);
}

} // namespace mv47
