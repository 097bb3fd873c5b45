#pragma once

#include "core/SharedState.h"
#include "protocol/ParamTable.h"

#include <QString>
#include <QStringList>

namespace mv47::ctl {

// The name of a parameter as the windows label it (without blanks and the closing "："); the
// identifier for a parameter no window shows.
QString CaptionOf(const ParamSpec& param);

// The 37 parameters of the start-up read, in its order, one "caption：value" line each.
QStringList OverviewLines(const TextTable& store);

} // namespace mv47::ctl
