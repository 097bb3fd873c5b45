/*
 * Hands out one shared CtlTexts, built on the first call.
 */
#include "ctl/CtlTexts.h"

namespace mv47::ctl {

const CtlTexts& Texts() {
    static const CtlTexts texts;
    return texts;
}

} // namespace mv47::ctl
