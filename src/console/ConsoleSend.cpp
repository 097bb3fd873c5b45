/*
 * Builds the bytes for a send request: text becomes the payload, then the payload is framed; a
 * payload failure returns before framing.
 */
#include "console/ConsoleSend.h"

namespace mv47 {

BytesOrFailure SendBytesFor(const SendRequest& request) {
    const BytesOrFailure payload = PayloadFromText(request.format, request.text, request.ending);
    if (payload.Failed())
        return payload;
    return BuildSendFrame(request.frame, payload.bytes);
}

} // namespace mv47
