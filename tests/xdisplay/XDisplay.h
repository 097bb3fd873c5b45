#pragma once

#include "VirtualDisplay.h"

#include <gtest/gtest.h>

namespace mv47::test {

// The display the test program started for itself.
const VirtualDisplay& XDisplay();

} // namespace mv47::test

// Skips the test when the program could not start its display (or its window manager).
#define MV47_REQUIRE_X_DISPLAY()                                                                   \
    if (!::mv47::test::XDisplay().IsRunning())                                                     \
    GTEST_SKIP() << ::mv47::test::XDisplay().Why().toStdString()
#define MV47_REQUIRE_WINDOW_MANAGER()                                                              \
    MV47_REQUIRE_X_DISPLAY();                                                                      \
    if (!::mv47::test::XDisplay().HasWindowManager())                                              \
    GTEST_SKIP() << "openbox is not installed"
