#pragma once

#include <QtGlobal>

namespace mv47 {

// Watches the application's start: when the window system cannot be reached, Qt would print
// several lines about its platform plugins and abort; the guard prints one line that says what
// is missing and ends the program with status 1 instead. Messages that arrive while it watches
// are held back and passed on when the start succeeds.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace mv47
