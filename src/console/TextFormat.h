#pragma once

namespace mv47 {

// How user data is typed or shown: the entries of the option groups Option1 (sending) and
// Option2 (receiving), by index.
enum class TextFormat { Hex = 0, Ansi = 1, Unicode = 2 };

} // namespace mv47
