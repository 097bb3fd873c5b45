// Any bytes as the parameter file of mv47ctl write: its values are checked, and every value the
// check lets through fits in one frame.
#include "files/IniDocument.h"
#include "files/ParamFile.h"
#include "files/ParamFileValues.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ParameterModel params;
    LoadStoreFromDocument(IniDocument::Parse(bytes), params);
    const TextTable file = ParamTexts(params);
    if (!CheckFileValues(file).isEmpty())
        return 0;
    for (const ParamSpec* param : SettableParams()) {
        const QString& text = file[std::size_t(param->slot)];
        if (!text.isEmpty() && !MakeWriteCommand(param->id.toString(), text).Fits())
            __builtin_trap();
    }
    return 0;
}
