// Any bytes as a parameter file: loaded into the store and saved again, the saved file must load
// to the very same store.
#include "files/IniDocument.h"
#include "files/ParamFile.h"
#include "protocol/ParamText.h"

#include <cstddef>
#include <cstdint>

namespace {

mv47::TextTable Loaded(const QByteArray& bytes) {
    mv47::ParameterModel params;
    mv47::LoadStoreFromDocument(mv47::IniDocument::Parse(bytes), params);
    return mv47::ParamTexts(params);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniDocument document = IniDocument::Parse(bytes);
    const TextTable store = Loaded(bytes);
    SaveStoreToDocument(store, document);
    if (Loaded(document.Serialise()) != store)
        __builtin_trap();
    return 0;
}
