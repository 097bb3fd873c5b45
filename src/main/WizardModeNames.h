#pragma once

#include <QStringList>

namespace mv47 {

// The ten modes in the setup wizard's list order (the order of the codes 0, 9, 1, 8, 2, ...).
// Which fields of Form6 a mode shows is FieldsOfMode (pages/ApplicationModeFields.h).
QStringList WizardModeNames();

} // namespace mv47
