#include "ctl/CtlCaptions.h"

#include "protocol/ParamTable.h"

namespace mv47::ctl {

QString CaptionOf(const ParamSpec& param) {
    return ParamNameOf(param.id.toString());
}

QStringList OverviewLines(const SharedState& state) {
    QStringList lines;
    for (int index = 1; index <= StartupReadCount; ++index) {
        const ParamSpec* param = FindParamById(state.ParamIdList[index]);
        if (param == nullptr)
            continue;
        lines << CaptionOf(*param) + QChar(u'：') + state.ParamStore[param->slot];
    }
    return lines;
}

} // namespace mv47::ctl
