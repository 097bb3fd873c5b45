#pragma once

namespace mv47 {

// How the link times its exchanges with the module.
enum class LinkPace {
    // The module's own timing: an answer ends after the line's quiet interval, a detection
    // candidate has a second.
    Standard,
    // An answer ends once the bytes its parameter needs are in and a guard of 3.5 character
    // times has passed quietly; a detection candidate is given up after the probe's answer time.
    Fast,
};

} // namespace mv47
