#pragma once

namespace mv47::bench {

// The benchmark builds the tool's windows on the offscreen platform, whose plugin warns about
// window-manager features it lacks ("This plugin does not support propagateSizeHints()") each
// time a window is shown. Those lines say nothing about the figures and bury them, so they are
// dropped; every other message goes to Qt's handler as before.
void QuietPlatformMessages();

} // namespace mv47::bench
