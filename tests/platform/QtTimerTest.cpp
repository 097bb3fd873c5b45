/*
 * Runs QtTimerFactory timers on the real event loop, where QTest::qWaitFor and qWait keep events
 * processing while a test waits. The tests show a timer firing once, being disarmed before its
 * handler runs, being re-armed by its own handler, never firing with a zero interval, and
 * surviving its handler destroying it.
 */
#include "platform/QtTimer.h"

#include <gtest/gtest.h>

#include <QTest>

namespace mv47 {
namespace {

// These run on real time, so intervals are a few milliseconds and waits end as soon as the
// expected firing has happened.

TEST(QtTimerTest, FiresOnceAndIsDisarmedWhenItsHandlerRuns) {
    QtTimerFactory factory;
    int firings = 0;
    bool armedInHandler = true;
    // Declared before CreateTimer so the handler can capture it by reference and use it once it is
    // assigned.
    std::unique_ptr<Timer> timer;
    timer = factory.CreateTimer(5ms, [&] {
        ++firings;
        armedInHandler = timer->IsArmed();
    });
    timer->Arm();
    EXPECT_TRUE(timer->IsArmed());

    ASSERT_TRUE(QTest::qWaitFor([&] { return firings > 0; }, 2000));
    // The extra 20 ms gives a repeating timer the chance to fire again, which `firings == 1` would
    // then catch.
    QTest::qWait(20);

    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(armedInHandler);
    EXPECT_FALSE(timer->IsArmed());
}

TEST(QtTimerTest, AHandlerCanArmItsOwnTimerAgain) {
    QtTimerFactory factory;
    int firings = 0;
    std::unique_ptr<Timer> timer;
    timer = factory.CreateTimer(2ms, [&] {
        // The handler re-arms on its first and second firing, not its third, so the timer ends
        // disarmed after three firings.
        if (++firings < 3)
            timer->Arm();
    });
    timer->Arm();

    EXPECT_TRUE(QTest::qWaitFor([&] { return firings == 3; }, 2000));
    EXPECT_FALSE(timer->IsArmed());
}

TEST(QtTimerTest, IntervalZeroNeverFires) {
    QtTimerFactory factory;
    int firings = 0;
    auto zero = factory.CreateTimer(0ms, [&] { ++firings; });
    zero->Arm();
    // Arming with a zero interval leaves the timer disarmed, and SetInterval(0ms) disarms an armed
    // one.
    EXPECT_FALSE(zero->IsArmed());

    auto changed = factory.CreateTimer(5ms, [&] { ++firings; });
    changed->Arm();
    changed->SetInterval(0ms);
    EXPECT_FALSE(changed->IsArmed());

    QTest::qWait(20);
    EXPECT_EQ(firings, 0);
}

TEST(QtTimerTest, AHandlerMayDestroyItsOwnTimer) {
    QtTimerFactory factory;
    bool fired = false;
    std::unique_ptr<Timer> timer;
    timer = factory.CreateTimer(2ms, [&] {
        // The timer is destroyed while its own handler runs. `fired` is set afterwards to show
        // that the handler still finishes.
        timer.reset();
        fired = true;
    });
    timer->Arm();

    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 2000));
    EXPECT_EQ(timer, nullptr);
}

} // namespace
} // namespace mv47
