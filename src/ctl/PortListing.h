#pragma once

#include "ctl/CtlTexts.h"

#include <QStringList>

namespace mv47::ctl {

// One line per serial port: COM name, device, maker, product and VID:PID where the system knows
// them, and whether this user may open it (with the dialout hint when not).
QStringList PortListingLines(const CtlTexts& texts);

} // namespace mv47::ctl
