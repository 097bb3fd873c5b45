#pragma once

#include "model/LineSetting.h"

#include <optional>

namespace mv47::sim {

// The line settings a program set on the pseudo-terminal `fd`, as far as a pseudo-terminal keeps
// them: the baud rate (any rate, standard or not) and the stop bits. A pseudo-terminal always
// runs 8 data bits and drops the parity, so the parity comes back as NotCarried.
std::optional<LineSetting> ReadPtyLine(int fd);

} // namespace mv47::sim
