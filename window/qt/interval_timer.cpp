#include "window/qt/interval_timer.h"

namespace win {

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {
    wait_.setSingleShot(true);
    wait_.setTimerType(Qt::PreciseTimer);
    connect(&wait_, &QTimer::timeout, this, &IntervalTimer::Tick);
}

void IntervalTimer::Start(int interval) {
    if (interval <= 0) { // an interval of 0 stops the clock; none is shorter
        Stop();
        return;
    }
    interval_ = interval;
    clock_.start();
    schedule_.Start(0, interval);
    WaitForNext();
}

void IntervalTimer::Stop() {
    interval_ = 0;
    wait_.stop();
}

void IntervalTimer::Tick() {
    schedule_.CountTick();
    // The next wait is set before the tick is handled: the handler may stop or restart us.
    WaitForNext();
    emit timeout();
}

void IntervalTimer::WaitForNext() {
    wait_.start(static_cast<int>(schedule_.WaitUntilNext(clock_.elapsed())));
}

} // namespace win
