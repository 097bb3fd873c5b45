#pragma once

#include "protocol/ParamTable.h"

#include <QByteArray>
#include <QString>

namespace mv47 {

// The value bytes a write of `text` carries for `param`: what the module then holds.
QByteArray ModuleBytesOf(const ParamSpec& param, const QString& text);

// Whether two texts stand for the same value in the module: equal texts, or two texts the value
// check accepts that encode to the same bytes ("08000" and "8000", "192.168.001.010" and
// "192.168.1.10", "0000000a" and "0000000A").
bool SameModuleValue(const ParamSpec& param, const QString& one, const QString& other);

// Whether a module whose value reads back as `held` holds what a write of `written` sent: the
// same value, or, for hex bytes (a write carries the bytes given, an answer always four), the
// written bytes at the start of the held ones ("4F60" in "4F600000").
bool HoldsWrittenValue(const ParamSpec& param, const QString& held, const QString& written);

} // namespace mv47
