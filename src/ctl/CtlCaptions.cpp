#include "ctl/CtlCaptions.h"

#include "protocol/ParamTable.h"

namespace mv47::ctl {

QString CaptionOf(const ParamSpec& param) {
    return ParamNameOf(param.id.toString());
}

QStringList OverviewLines(const TextTable& store) {
    QStringList lines;
    for (const ParamSpec* param : StartupReadParams())
        lines << CaptionOf(*param) + QChar(u'：') + store[size_t(param->slot)];
    return lines;
}

} // namespace mv47::ctl
