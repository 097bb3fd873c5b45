// One set of expectations for every timer the system runs on: the Qt timers of the tool (real
// time) and the virtual clock of the tests. A test that passes on the virtual clock thus speaks
// for the tool.
#include "platform/QtTimer.h"
#include "support/VirtualClock.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

// Real time: short intervals, and waits that end as soon as the expected firing has happened.
struct RealTime {
    QtTimerFactory factory;
    TimerFactory& Factory() { return factory; }
    void Pass(int ms) { QTest::qWait(ms); }
    bool PassUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 2000); }
};

struct VirtualTime {
    VirtualClock clock;
    TimerFactory& Factory() { return clock; }
    void Pass(int ms) { clock.Advance(ms); }
    bool PassUntil(const std::function<bool()>& done) {
        for (int ms = 0; ms < 2000 && !done(); ++ms)
            clock.Advance(1);
        return done();
    }
};

template <class Time> class TimerContract : public ::testing::Test {
protected:
    Time time;
};

using Implementations = ::testing::Types<RealTime, VirtualTime>;
TYPED_TEST_SUITE(TimerContract, Implementations);

TYPED_TEST(TimerContract, FiresOnceAndIsDisarmedWhenItsHandlerRuns) {
    int firings = 0;
    bool armedInHandler = true;
    std::unique_ptr<Timer> timer;
    timer = this->time.Factory().CreateTimer(5ms, [&] {
        ++firings;
        armedInHandler = timer->IsArmed();
    });
    EXPECT_EQ(timer->Interval(), 5ms);
    timer->Arm();
    EXPECT_TRUE(timer->IsArmed());

    ASSERT_TRUE(this->time.PassUntil([&] { return firings > 0; }));
    this->time.Pass(20);

    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(armedInHandler);
    EXPECT_FALSE(timer->IsArmed());
}

TYPED_TEST(TimerContract, AHandlerCanArmItsOwnTimerAgain) {
    int firings = 0;
    std::unique_ptr<Timer> timer;
    timer = this->time.Factory().CreateTimer(2ms, [&] {
        if (++firings < 3)
            timer->Arm();
    });
    timer->Arm();

    EXPECT_TRUE(this->time.PassUntil([&] { return firings == 3; }));
    EXPECT_FALSE(timer->IsArmed());
}

TYPED_TEST(TimerContract, DisarmedOrZeroIntervalTimersNeverFire) {
    int firings = 0;
    auto zero = this->time.Factory().CreateTimer(0ms, [&] { ++firings; });
    zero->Arm();
    EXPECT_FALSE(zero->IsArmed());

    auto changed = this->time.Factory().CreateTimer(5ms, [&] { ++firings; });
    changed->Arm();
    changed->SetInterval(0ms);
    EXPECT_FALSE(changed->IsArmed());

    auto disarmed = this->time.Factory().CreateTimer(5ms, [&] { ++firings; });
    disarmed->Arm();
    disarmed->Disarm();
    EXPECT_FALSE(disarmed->IsArmed());

    this->time.Pass(20);
    EXPECT_EQ(firings, 0);
}

TYPED_TEST(TimerContract, AHandlerMayDestroyItsOwnTimer) {
    bool fired = false;
    std::unique_ptr<Timer> timer;
    timer = this->time.Factory().CreateTimer(2ms, [&] {
        timer.reset(); // a window closed from its own timer
        fired = true;
    });
    timer->Arm();

    EXPECT_TRUE(this->time.PassUntil([&] { return fired; }));
    EXPECT_EQ(timer, nullptr);
}

// Only real time can pass unseen: the interval ends while the loop is busy elsewhere, and
// disarming or arming anew before the loop gets to the expiry forgets it.
TEST(QtTimerExpiry, NotYetTakenIsForgottenByDisarmingOrArming) {
    QtTimerFactory factory;
    int firings = 0;
    auto disarmed = factory.CreateTimer(1ms, [&] { ++firings; });
    auto rearmed = factory.CreateTimer(1ms, [&] { ++firings; });
    disarmed->Arm();
    rearmed->Arm();
    QThread::msleep(10); // both expire, unseen
    disarmed->Disarm();
    rearmed->SetInterval(500ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(firings, 0);
    EXPECT_TRUE(rearmed->IsArmed());

    EXPECT_TRUE(QTest::qWaitFor([&] { return firings == 1; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(disarmed->IsArmed());
}

} // namespace
} // namespace mv47::test
