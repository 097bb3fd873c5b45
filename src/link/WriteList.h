#pragma once

#include "core/SharedState.h"

#include <QList>
#include <QString>

namespace mv47 {

// One entry of a job's list: the identifier, the value text the encoder is handed (empty in a
// read list), and the store slot that takes the display text at once (NoSlot: the store is left
// alone).
struct WriteItem {
    static constexpr int NoSlot = -1;
    QString id;
    QString value;
    int slot = NoSlot;
    QString display;
};

// Each item's value, read from its display text, into its slot of the parameter model as
// written, in order.
void TakeWrittenValues(SharedState& state, const QList<WriteItem>& items);

} // namespace mv47
