/*
 * Lists the confirmed items of a write job as name–value pairs, joined by the shown list
 * separator.
 */
#include "link/ConfirmedWrites.h"

#include "link/LinkTexts.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QStringList>

namespace mv47 {

QString ConfirmedWrites(const ParameterModel& params, const ItemJob& job) {
    QStringList written;
    const QList<WriteItem>& items = job.Items();
    // Index() is the item in flight. The min keeps an index at or past the end from reading beyond
    // the list.
    for (qsizetype index = 0; index < std::min(qsizetype(job.Index()), items.size()); ++index) {
        const WriteItem& item = items[index];
        const ParamSpec* param = FindParamById(item.id);
        // A known parameter shows the model's current display text, not the text sent; an unknown
        // id falls back to the sent value.
        const QString value = param ? ParamText(params, param->slot) : item.value;
        written << ParamNameOf(item.id) + QLatin1Char(' ') + value;
    }
    return written.join(LinkTexts::ListSeparator.Shown());
}

} // namespace mv47
