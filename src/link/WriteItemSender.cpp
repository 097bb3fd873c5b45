#include "link/WriteItemSender.h"

#include "link/LinkTexts.h"
#include "protocol/CommandFrame.h"

namespace mv47 {

bool SendWriteItem(const ToolServices& services, int index) {
    const SharedState& state = services.state;
    const QString& id = state.WriteIds[index];
    const CommandFrame frame = MakeWriteCommand(id, state.WriteValues[index]);
    if (!frame.Fits()) {
        services.prompts.Message(LinkTexts::ValueTooLong(id));
        return false;
    }
    services.link.SendFrame(frame);
    return true;
}

} // namespace mv47
