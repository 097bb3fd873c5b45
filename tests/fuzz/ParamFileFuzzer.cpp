// Any bytes as a parameter file: loaded into the store and saved again, the saved file must load
// to the very same store.
#include "files/IniDocument.h"
#include "files/ParamFile.h"

#include <cstddef>
#include <cstdint>

namespace {

mv47::TextTable Loaded(const QByteArray& bytes) {
    mv47::SharedState state;
    for (QString& text : state.ParamStore)
        text.clear();
    mv47::LoadStoreFromDocument(mv47::IniDocument::Parse(bytes), state);
    return state.ParamStore;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv47;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniDocument document = IniDocument::Parse(bytes);
    SharedState state;
    state.ParamStore = Loaded(bytes);
    SaveStoreToDocument(state, document);
    if (Loaded(document.Serialise()) != state.ParamStore)
        __builtin_trap();
    return 0;
}
