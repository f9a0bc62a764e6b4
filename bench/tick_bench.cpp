// Tick times of the test clock: Timer1 (ticks at whole seconds after its start) beside a plain
// repeating Qt timer of the same interval, both started at once and run for 13 seconds in one
// event loop. Prints a Markdown table of how far each tick fell from its whole second.
#include "window/qt/interval_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kInterval = 1000;
constexpr int kTicks = 13;

struct Errors {
    double worst = 0; // the largest distance of a tick from its whole second, ms
    double last = 0;  // the signed error of the last tick, ms
};

Errors Measure(const std::vector<qint64>& tickNanos) {
    Errors e;
    for (std::size_t k = 0; k < tickNanos.size(); ++k) {
        const double error = tickNanos[k] / 1e6 - double(k + 1) * kInterval;
        e.worst = std::max(e.worst, std::abs(error));
        e.last = error;
    }
    return e;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer clock;
    std::vector<qint64> timer1Ticks, plainTicks;

    win::IntervalTimer timer1;
    QTimer plain; // Qt's default: a coarse timer
    QObject::connect(&timer1, &win::IntervalTimer::timeout,
                     [&] { timer1Ticks.push_back(clock.nsecsElapsed()); });
    QObject::connect(&plain, &QTimer::timeout, [&] { plainTicks.push_back(clock.nsecsElapsed()); });
    QTimer::singleShot(kTicks * kInterval + kInterval / 2, Qt::PreciseTimer, &app,
                       &QCoreApplication::quit);
    clock.start();
    timer1.Start(kInterval);
    plain.start(kInterval);
    app.exec();

    const Errors ours = Measure(timer1Ticks), theirs = Measure(plainTicks);
    std::printf("| clock over %d s | ticks | worst tick off its second | last tick's error |\n",
                kTicks);
    std::printf("|---|---|---|---|\n");
    std::printf("| Timer1 | %zu | %.1f ms | %+.1f ms |\n", timer1Ticks.size(), ours.worst,
                ours.last);
    std::printf("| a repeating Qt timer (coarse) | %zu | %.1f ms | %+.1f ms |\n", plainTicks.size(),
                theirs.worst, theirs.last);
    return 0;
}
