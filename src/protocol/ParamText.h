#pragma once

#include "core/ParameterModel.h"
#include "core/SharedState.h"

#include <QString>

namespace mv47 {

// The display text of a parameter value: what the windows show, the checks read and the
// parameter file keeps ("开启", "009600N,8,1", "192.168.0.1" ...). A value kept verbatim shows
// its own text.
QString DisplayText(int slot, const ParamValue& value);

// The value a display text stands for in `slot`. A text that names no value of the slot's kind,
// or names one in another spelling ("007" for 7), is kept verbatim, so that
// DisplayText(slot, ValueOfText(slot, text)) == text for every text. An empty text is no value.
ParamValue ValueOfText(int slot, const QString& text);

// The display text of a slot of the model.
QString ParamText(const ParameterModel& model, int slot);
// Takes a display text into a slot as a value read (from the module or a file).
void ReadParamText(ParameterModel& model, int slot, const QString& text);

// The display texts of every slot.
TextTable ParamTexts(const ParamValues& values);
TextTable ParamTexts(const ParameterModel& model);
// The values of display texts, slot by slot.
ParamValues ValuesOfTexts(const TextTable& texts);

} // namespace mv47
