#pragma once

#include "core/SharedState.h"
#include "protocol/ParamTable.h"

#include <QString>
#include <QStringList>

namespace mv47::ctl {

// The caption of a parameter as the windows label it, without the closing "：".
QString CaptionOf(const ParamSpec& param);

// The 37 parameters of the start-up read, in its order, one "caption：value" line each.
QStringList OverviewLines(const SharedState& state);

} // namespace mv47::ctl
