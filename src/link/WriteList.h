#pragma once

#include "core/SharedState.h"

#include <QList>
#include <QString>

namespace mv47 {

// One entry of a write list: the identifier, the value text the encoder is handed, and the store
// slot that takes the display text at once (NoSlot: the store is left alone).
struct WriteItem {
    static constexpr int NoSlot = -1;
    QString id;
    QString value;
    int slot = NoSlot;
    QString display;
};

// WriteIds/WriteValues := the items in order and ItemCount := their number (at most TableSize;
// further items are dropped); each item's display text goes into its store slot.
void TakeWriteList(SharedState& state, const QList<WriteItem>& items);

} // namespace mv47
