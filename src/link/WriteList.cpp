/*
 * Copies each item's display value into the parameter model; items with NoSlot or a slot outside
 * the table are skipped.
 */
#include "link/WriteList.h"

#include "protocol/ParamText.h"

namespace mv47 {

void TakeWrittenValues(SharedState& state, const QList<WriteItem>& items) {
    for (const WriteItem& item : items) {
        if (item.slot >= 0 && item.slot < TableSize)
            state.Params.TakeWrite(item.slot, ValueOfText(item.slot, item.display));
    }
}

} // namespace mv47
