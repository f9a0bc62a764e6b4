#!/usr/bin/env python3
"""Start-up, peak memory and idle wake-ups of the quiz in a real X server (Xvfb), each
measured against the minimal Qt window in the same run. Prints a Markdown table."""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import play_in_x  # noqa: E402
import player as pl  # noqa: E402
import window_model as wm  # noqa: E402
from xsession import XSession  # noqa: E402


def startup_ms(program, env):
    launched = time.monotonic_ns()
    painted = subprocess.run([program, "--probe"], env=env, capture_output=True, text=True,
                             check=True, timeout=60).stdout.split()[0]
    return (int(painted) - launched) / 1e6


def status_of(pid, task=None):
    path = f"/proc/{pid}/task/{task}/status" if task else f"/proc/{pid}/status"
    with open(path) as file:
        return dict(line.split(":", 1) for line in file if ":" in line)


def main_thread_wakeups(pid):
    """Context switches of the program's main thread: each is a wake-up of its own."""
    status = status_of(pid, pid)
    return int(status["voluntary_ctxt_switches"]) + int(status["nonvoluntary_ctxt_switches"])


def peak_rss_mb(pid):
    return int(status_of(pid)["VmHWM"].split()[0]) / 1024


def wakeups_per_second(session, seconds):
    pid = session.program.pid
    before = main_thread_wakeups(pid)
    time.sleep(seconds)
    return (main_thread_wakeups(pid) - before) / seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    quiz = os.path.join(args.build, "northamerica-quiz")
    probe = os.path.join(args.build, "bench", "startup_probe")
    minimal = os.path.join(args.build, "bench", "minimal_window")
    layout = wm.Layout(os.path.join(args.build, "tests", "e2e", "e2e_layout_table"))
    rows = []

    # Start-up: both probes alternate in one X server, so both see the same machine.
    server = XSession(minimal, title="^minimal$")
    env = server.env
    quiz_times, minimal_times = [], []
    for _ in range(args.runs):
        quiz_times.append(startup_ms(probe, env))
        minimal_times.append(startup_ms(minimal, env))
    server.close()
    q, m = statistics.median(quiz_times), statistics.median(minimal_times)
    rows.append(("start-up to the first painted frame (median of %d)" % args.runs,
                 f"{q:.0f} ms", f"{m:.0f} ms", f"{q / m:.2f} x", "at most 1.3 x"))

    # Memory and idle: the minimal window shown and left alone.
    baseline = XSession(minimal, title="^minimal$")
    time.sleep(1.0)
    minimal_idle = wakeups_per_second(baseline, 5)
    minimal_rss = peak_rss_mb(baseline.program.pid)
    baseline.close()

    session = XSession(quiz)
    try:
        p = pl.Player(session, layout, lambda message: None)
        time.sleep(1.0)  # as for the minimal window: start-up's last events are not idling
        quiz_idle = wakeups_per_second(session, 5)
        play_in_x.start(p, 3, by_enter=False)
        time.sleep(1.0)  # the start's own events are not the clock's
        running = wakeups_per_second(session, 5)
        for number in range(layout.group_size[3]):
            p.answer(number)
        quiz_rss = peak_rss_mb(session.program.pid)
    finally:
        session.close()
    rows.append(("peak resident memory through a whole test (Реки, озера)",
                 f"{quiz_rss:.1f} MB", f"{minimal_rss:.1f} MB",
                 f"+{quiz_rss - minimal_rss:.1f} MB", "at most +25 MB"))
    rows.append(("wake-ups of the main thread, idle (per second)", f"{quiz_idle:.1f}",
                 f"{minimal_idle:.1f}", f"{quiz_idle - minimal_idle:+.1f}", "+0"))
    rows.append(("wake-ups of the main thread, test running (per second)", f"{running:.1f}",
                 f"{minimal_idle:.1f}", f"{running - minimal_idle:+.1f}", "+1 (the clock)"))

    print("| figure | quiz | minimal window | ratio or difference | target |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
