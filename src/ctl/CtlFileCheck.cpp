#include "ctl/CtlFileCheck.h"

namespace mv47::ctl {

QStringList CheckFileValues(const TextTable&) {
    return {};
}

} // namespace mv47::ctl
