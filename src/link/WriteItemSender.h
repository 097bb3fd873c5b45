#pragma once

#include "link/ToolServices.h"
#include "link/WriteList.h"

namespace mv47 {

// Sends the write command of `item`. A value whose command would pass the frame buffer is not
// sent: the user is told which parameter it is, and the result is false (the write job ends at
// that item).
bool SendWriteItem(const ToolServices& services, const WriteItem& item);

} // namespace mv47
