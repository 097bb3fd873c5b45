/*
 * Builds the captions and value texts the command-line tool prints for the start-up read, in the
 * wording the windows use.
 */
#include "ctl/CtlCaptions.h"

#include "core/StoreSlots.h"
#include "ctl/CtlTexts.h"
#include "protocol/ModuleValue.h"
#include "protocol/ParamTable.h"
#include "protocol/ValueCheck.h"

namespace mv47::ctl {

QString CaptionOf(const ParamSpec& param) {
    if (param.name)
        return ShownName(param);
    // The two flags only the start-up read asks for.
    return param.group == 0x04 ? Texts().smsFlag.arg(param.id) : Texts().gprsFlag.arg(param.id);
}

// Only a writable group-number text is converted; any other slot or text comes back unchanged.
QString DisplayTextOf(const ParamSpec& param, const QString& storeText) {
    if (param.slot != Slot::GroupNumber || !IsWritableText(param, storeText))
        return storeText;
    // The module bytes are joined big-endian: bytes 0x01 0x02 give (1 << 8) | 2 = 258.
    quint32 number = 0;
    for (const char byte : ModuleBytesOf(param, storeText))
        number = (number << 8) | quint8(byte);
    return QString::number(number);
}

QStringList OverviewLines(const TextTable& store) {
    QStringList lines;
    // One line per start-up parameter, in that read's order, from the caption, the separator and
    // the display text of its store entry.
    for (const ParamSpec* param : StartupReadParams())
        lines << CaptionOf(*param) + Texts().captionValueSeparator +
                     DisplayTextOf(*param, store[size_t(param->slot)]);
    return lines;
}

} // namespace mv47::ctl
