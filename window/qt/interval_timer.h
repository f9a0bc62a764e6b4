#pragma once
// Timer1: raises timeout() every Interval milliseconds while it runs, the first one interval
// after it was started, each at its whole interval after the start (see TickSchedule). Qt's
// default timers may fire a few per cent early or late, and a repeating one lets that build up.

#include "window/qt/tick_schedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace win {

class IntervalTimer final : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr);

    // Starts counting afresh from now; an interval of 0 or less stops the timer instead.
    void Start(int interval);
    void Stop();
    bool IsActive() const { return interval_ != 0; }
    int Interval() const { return interval_; }

    // How long until the next tick, in milliseconds; -1 while stopped.
    int RemainingTime() const { return IsActive() ? wait_.remainingTime() : -1; }
    // Milliseconds since the timer was started.
    qint64 Elapsed() const { return clock_.elapsed(); }

signals:
    void timeout();

private:
    void Tick();
    void WaitForNext();

    QElapsedTimer clock_;
    QTimer wait_;
    TickSchedule schedule_;
    int interval_ = 0;
};

} // namespace win
