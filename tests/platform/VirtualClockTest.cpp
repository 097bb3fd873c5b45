/*
 * Checks the virtual clock as a scheduler: timers and one-shot callbacks made on one clock run
 * during Advance, in order of due time, and Now reads each one's due time while its handler runs.
 * The fixture's Make wraps CreateTimer so that every firing appends "name@time" to fired, and each
 * test compares that list. Handlers may arm timers again inside an Advance, and those fire in the
 * same Advance if they fall due before it ends.
 */
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace mv47::test {
namespace {

// A fixture that records which timer fired and when.
class VirtualClockTest : public ::testing::Test {
protected:
    std::unique_ptr<Timer> Make(const QString& name, int intervalMs) {
        // The name is captured by value and Now is read inside the handler, so the recorded time
        // is when the timer fired, not when it was armed.
        return clock.CreateTimer(std::chrono::milliseconds(intervalMs), [this, name] {
            fired << QStringLiteral("%1@%2").arg(name).arg(clock.Now());
        });
    }

    VirtualClock clock;
    QStringList fired;
};

// The arming order (late, b, a, early) differs from the due order on purpose; b and a share 100
// ms, and b, armed first, fires first.
TEST_F(VirtualClockTest, FiresInDueOrderWithTiesInArmingOrder) {
    auto late = Make(QStringLiteral("late"), 300);
    auto tieB = Make(QStringLiteral("b"), 100);
    auto tieA = Make(QStringLiteral("a"), 100);
    auto early = Make(QStringLiteral("early"), 50);
    late->Arm();
    tieB->Arm();
    tieA->Arm();
    early->Arm();

    clock.Advance(1000);

    EXPECT_EQ(fired, (QStringList{"early@50", "b@100", "a@100", "late@300"}));
    // Now ends at the full advance of 1000, not at the last due time of 300.
    EXPECT_EQ(clock.Now(), 1000);
}

TEST_F(VirtualClockTest, OneArmingGivesOneFiring) {
    auto timer = Make(QStringLiteral("t"), 100);
    timer->Arm();
    clock.Advance(99);
    EXPECT_TRUE(fired.isEmpty());
    EXPECT_TRUE(timer->IsArmed());
    // The due time counts: at 99 ms nothing has fired, and the 100th millisecond fires it; the
    // further 1000 ms shows that one arming gives one firing.
    clock.Advance(1);
    clock.Advance(1000);
    EXPECT_EQ(fired, QStringList{"t@100"});
    EXPECT_FALSE(timer->IsArmed());
}

TEST_F(VirtualClockTest, ArmingAgainRestartsTheInterval) {
    auto timer = Make(QStringLiteral("t"), 100);
    timer->Arm();
    clock.Advance(80);
    // Arming at 80 replaces the first due time of 100 with 80 + 100 = 180, so nothing fires at
    // 160.
    timer->Arm();
    clock.Advance(80);
    EXPECT_TRUE(fired.isEmpty());
    clock.Advance(20);
    EXPECT_EQ(fired, QStringList{"t@180"});
}

TEST_F(VirtualClockTest, HandlersMayArmTimersThatFallDueInTheSameAdvance) {
    // A sender that sends three times 50 ms apart and restarts its watchdog on every send.
    auto watchdog = Make(QStringLiteral("watchdog"), 1000);
    int sends = 0;
    std::unique_ptr<Timer> sender;
    sender = clock.CreateTimer(50ms, [&] {
        fired << QStringLiteral("send@%1").arg(clock.Now());
        watchdog->Arm();
        if (++sends < 3)
            sender->Arm();
    });
    sender->Arm();

    // The sender fires at 50, 100 and 150, each arming the next from the current time; the
    // watchdog, rearmed at each send, falls due only at 150 + 1000 = 1150, and the earlier due
    // times 1050 and 1100 are dropped.
    clock.Advance(2000);

    EXPECT_EQ(fired, (QStringList{"send@50", "send@100", "send@150", "watchdog@1150"}));
}

TEST_F(VirtualClockTest, CallbacksRunAtTheirTimeAmongTimers) {
    auto timer = Make(QStringLiteral("t"), 100);
    timer->Arm();
    // This callback shares time 100 with the timer but was scheduled after it, so it runs second;
    // the one at 40, scheduled later still, runs first.
    clock.CallAfter(100, [&] { fired << QStringLiteral("call@%1").arg(clock.Now()); });
    clock.CallAfter(40, [&] { fired << QStringLiteral("call@%1").arg(clock.Now()); });

    clock.Advance(500);

    EXPECT_EQ(fired, (QStringList{"call@40", "t@100", "call@100"}));
}

} // namespace
} // namespace mv47::test
