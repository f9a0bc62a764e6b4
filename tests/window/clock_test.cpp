// The test clock: a tick at every whole second after the start, never early, and a tick handled
// late puts off none of the ones after it.
#include "window/qt/interval_timer.h"
#include "window/qt/tick_schedule.h"

#include "queued_window.h"

#include <QElapsedTimer>
#include <QThread>

#include <vector>

namespace {

using win::TickSchedule;

TEST(TickSchedule, EachTickIsDueAtItsWholeSecondAfterTheStart) {
    struct Step {
        std::int64_t handledAt; // when the tick's event was handled
        std::int64_t wait;      // the wait until the next one, from then
    };
    // Late, a little late, nearly a second late, a tick missed altogether, and back on time.
    const std::vector<Step> steps{{1040, 960}, {2003, 997}, {3950, 50}, {5500, 0}, {5501, 499}};
    TickSchedule schedule;
    schedule.Start(0, 1000);
    EXPECT_EQ(schedule.WaitUntilNext(0), 1000);
    for (const Step& step : steps) {
        schedule.CountTick();
        EXPECT_EQ(schedule.WaitUntilNext(step.handledAt), step.wait) << step.handledAt;
    }
    EXPECT_EQ(schedule.Ticks(), 5);
}

// A busy machine handles every tick 150 ms after it was due. A clock that waits a whole
// interval from each tick handled would have slipped past 12.9 s by its twelfth tick (at
// 12 x 1150 - 150 ms) and count 11.
TEST(TickSchedule, ATestOfTwelvePointNineSecondsCountsTwelveHoweverLateEachTick) {
    constexpr std::int64_t kStart = 250, kLate = 150, kEnd = kStart + 12900;
    TickSchedule schedule;
    schedule.Start(kStart, 1000);
    std::vector<std::int64_t> handled;
    std::int64_t now = kStart;
    while (now + schedule.WaitUntilNext(now) <= kEnd) {
        now += schedule.WaitUntilNext(now) + kLate;
        schedule.CountTick();
        handled.push_back(now - kStart);
    }
    EXPECT_EQ(schedule.Ticks(), 12);
    EXPECT_EQ(handled, (std::vector<std::int64_t>{1150, 2150, 3150, 4150, 5150, 6150, 7150, 8150,
                                                  9150, 10150, 11150, 12150}));
}

// The real timer, its handler held up at every tick: no tick comes before its whole interval,
// and the wait set after each one ends at the next whole interval, however late it was handled.
TEST(IntervalTimer, TicksAtWholeIntervalsAfterTheStartDespiteSlowHandlers) {
    constexpr int kInterval = 40;
    constexpr int kTicks = 8;
    win::IntervalTimer timer;
    struct Seen {
        qint64 at, remaining;
    };
    std::vector<Seen> seen;
    QObject::connect(&timer, &win::IntervalTimer::timeout, [&] {
        seen.push_back({timer.Elapsed(), timer.RemainingTime()});
        QThread::msleep(15);
        if (seen.size() == kTicks)
            timer.Stop();
    });
    timer.Start(kInterval);
    QElapsedTimer guard;
    guard.start();
    while (timer.IsActive() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kTicks));
    for (int k = 1; k <= kTicks; ++k) {
        const Seen& s = seen[static_cast<std::size_t>(k - 1)];
        EXPECT_GE(s.at, k * kInterval) << "tick " << k << " came early";
        const qint64 due = (k + 1) * kInterval;
        if (s.remaining > 0) // else handled after the next was due: that one follows at once
            EXPECT_NEAR(s.at + s.remaining, due, 2) << "tick " << k;
        else
            EXPECT_GE(s.at, due) << "tick " << k;
    }
}

TEST(IntervalTimer, AnIntervalOfZeroOrLessStopsIt) {
    for (int interval : {0, -1, -1000}) {
        SCOPED_TRACE(interval);
        win::IntervalTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &win::IntervalTimer::timeout, [&] { ++ticks; });
        timer.Start(1000);
        timer.Start(interval);
        EXPECT_FALSE(timer.IsActive());
        EXPECT_EQ(timer.Interval(), 0);
        EXPECT_EQ(timer.RemainingTime(), -1);
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(ticks, 0);
    }
}

TEST(IntervalTimer, TheWindowsClockCountsItsFirstSecondAfterOneSecond) {
    window_test::QueuedWindow q;
    QElapsedTimer sinceStart;
    q.Click({win::Kind::Option1, 0});
    sinceStart.start(); // before the click that starts the clock
    q.Click({win::Kind::Command1, 0});
    EXPECT_EQ(q.window->Timer1().Interval(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return q.State().Seconds == 1; }, 5000));
    EXPECT_GE(sinceStart.elapsed(), 1000);
}

} // namespace
