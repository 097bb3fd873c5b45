#include "link/ParamName.h"

namespace mv47 {

QString ParamNameOf(const QString& id) {
    // The identifier is the name the module's documentation and the parameter files use.
    return id;
}

} // namespace mv47
