#pragma once

#include <QString>

namespace mv47 {

// How messages and the status bar name a parameter of the module, by its identifier.
QString ParamNameOf(const QString& id);

} // namespace mv47
