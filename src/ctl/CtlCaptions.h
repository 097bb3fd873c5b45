#pragma once

#include "core/SharedState.h"
#include "protocol/ParamTable.h"

#include <QString>
#include <QStringList>

namespace mv47::ctl {

// The name of a parameter as the windows label it (without blanks and the closing "："); a
// parameter no window shows is named by its group with its identifier.
QString CaptionOf(const ParamSpec& param);

// A store text as the windows show it: the group number in decimal, anything else as it is.
QString DisplayTextOf(const ParamSpec& param, const QString& storeText);

// The 37 parameters of the start-up read, in its order, one "caption：value" line each.
QStringList OverviewLines(const TextTable& store);

} // namespace mv47::ctl
