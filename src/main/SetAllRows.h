#pragma once

#include "core/SharedState.h"
#include "platform/UserPrompts.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace mv47 {

// What a row of the Set-all list reads its value from: the page that holds its control, the store
// as the rows before it left it, and the prompts for the group number's range message.
struct SetAllSource {
    QWidget& page;
    const TextTable& store;
    UserPrompts& prompts;
};

// One row of the Set-all list: the identifier written, the store slot it is written from, and the
// settings page whose control feeds the slot. `take` gives the control's value as a display
// text when that control is marked red, and nothing otherwise (the slot keeps its text).
struct SetAllRow {
    QString id;
    int slot = 0;
    QString page; // "Form8" ... "Form12"
    std::function<std::optional<QString>(const SetAllSource&)> take;
};

// The 33 rows in the order the list is built and sent.
const std::vector<SetAllRow>& SetAllRows();

} // namespace mv47
