#include "ctl/CtlFileCheck.h"

#include "ctl/CtlCaptions.h"
#include "protocol/ParamTable.h"
#include "protocol/ValueCheck.h"

namespace mv47::ctl {

QStringList CheckFileValues(const TextTable& file) {
    QStringList problems;
    for (const ParamSpec* param : SettableParams()) {
        const QString& text = file[param->slot];
        if (text.isEmpty())
            continue; // not in the file: the module keeps its value
        if (const auto problem = ValueProblem(*param, text, CaptionOf(*param)))
            problems << *problem;
    }
    return problems;
}

} // namespace mv47::ctl
