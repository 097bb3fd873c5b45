/*
 * Lists the mode names in the wizard's order of codes.
 */
#include "main/WizardModeNames.h"

#include "pages/ApplicationModeFields.h"

namespace mv47 {

QStringList WizardModeNames() {
    return ModeListEntries({0, 9, 1, 8, 2, 3, 4, 5, 6, 7});
}

} // namespace mv47
