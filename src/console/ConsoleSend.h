#pragma once

#include "console/ConsoleFrames.h"
#include "console/ConsolePayload.h"
#include "console/TextFormat.h"

#include <QString>

namespace mv47 {

// One send of the test console: the text as typed, how it is read, and what frames it.
struct SendRequest {
    TextFormat format = TextFormat::Hex;
    QString text;
    LineEnding ending = LineEnding::None; // for Ansi and Utf8 text
    SendSettings frame;
};

// The bytes that go on the line for `request`, or the message that says why there are none.
// Empty bytes without a failure: nothing to send (no header and no data).
BytesOrFailure SendBytesFor(const SendRequest& request);

} // namespace mv47
