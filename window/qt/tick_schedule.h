#pragma once
// When a repeating timer's ticks are due: at whole intervals after its start, each reckoned
// from the start rather than from the tick before, so a tick handled late does not put off the
// ones after it and the count never drifts from the time gone by. A tick missed altogether
// (the program held up for longer than an interval) is due at once, so each tick still stands
// for one whole interval.

#include <cstdint>

namespace win {

class TickSchedule {
public:
    // Starts counting at `now`; every time is in milliseconds of one monotonic clock.
    void Start(std::int64_t now, int interval) {
        start_ = now;
        interval_ = interval;
        ticks_ = 0;
    }

    // The wait from `now` until the next tick is due.
    std::int64_t WaitUntilNext(std::int64_t now) const {
        const std::int64_t due = start_ + (ticks_ + 1) * interval_;
        return due > now ? due - now : 0;
    }

    // Counts the tick that is due now.
    void CountTick() { ++ticks_; }

    std::int64_t Ticks() const { return ticks_; }

private:
    std::int64_t start_ = 0;
    std::int64_t ticks_ = 0;
    int interval_ = 0;
};

} // namespace win
