#include "ctl/CtlCaptions.h"

namespace mv47::ctl {

QString CaptionOf(const ParamSpec& param) {
    QString caption; // TODO caption column
    caption.remove(QLatin1Char(' '));
    if (caption.endsWith(QChar(u'：')))
        caption.chop(1);
    return caption.isEmpty() ? param.id.toString() : caption;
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
