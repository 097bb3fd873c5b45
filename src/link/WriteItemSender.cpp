/*
 * Builds one write command and sends it on the link, warning and returning false instead when the
 * frame would not fit.
 */
#include "link/WriteItemSender.h"

#include "link/LinkTexts.h"
#include "protocol/CommandFrame.h"

namespace mv47 {

bool SendWriteItem(const ToolServices& services, const WriteItem& item) {
    const CommandFrame frame = MakeWriteCommand(item.id, item.value);
    if (!frame.Fits()) {
        services.prompts.Warning(LinkTexts::ValueTooLong(item.id));
        return false;
    }
    services.link.SendFrame(frame);
    return true;
}

} // namespace mv47
