#pragma once

#include "core/ParameterModel.h"
#include "link/ItemJob.h"

#include <QString>

namespace mv47 {

// The items of a write job before the one in flight, which the module confirmed, each by its name
// and the value it now holds (its display text): "波特率及格式 019200N,8,1、心跳时间 60". Empty
// when none was confirmed.
QString ConfirmedWrites(const ParameterModel& params, const ItemJob& job);

} // namespace mv47
