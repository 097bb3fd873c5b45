#include "link/WriteList.h"

#include "protocol/ParamText.h"

namespace mv47 {

void TakeWriteList(SharedState& state, const QList<WriteItem>& items) {
    state.ItemCount = 0;
    for (const WriteItem& item : items) {
        if (state.ItemCount >= TableSize)
            break;
        state.WriteIds[state.ItemCount] = item.id;
        state.WriteValues[state.ItemCount] = item.value;
        if (item.slot >= 0 && item.slot < TableSize)
            state.Params.TakeWrite(item.slot, ValueOfText(item.slot, item.display));
        ++state.ItemCount;
    }
}

} // namespace mv47
