#!/usr/bin/env python3
"""Screenshots of the quiz for a look by eye: the idle window, a map question, its hint
border, a river question with its outline and the results, at a device pixel ratio of 1 or 2."""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import play_in_x  # noqa: E402
import player as pl  # noqa: E402
import window_model as wm  # noqa: E402
from xsession import XSession  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout-table", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--scale", type=int, default=1)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    layout = wm.Layout(args.layout_table)
    screen = "1280x800x24" if args.scale == 1 else "2400x1600x24"
    env = {"QT_SCALE_FACTOR": str(args.scale)} if args.scale != 1 else {}
    session = XSession(args.program, env_extra=env, screen=screen, scale=args.scale)

    def save(name):
        path = os.path.join(args.out, f"{name}-x{args.scale}.png")
        session.save_png(path)
        # Fewer colours keep the pictures small enough for the repository.
        subprocess.run(["convert", path, "-colors", "256", path], check=True)
        print(path)

    try:
        p = pl.Player(session, layout, print)
        save("idle")
        play_in_x.start(p, 3, by_enter=False)
        wanted = {"map-question", "river-question"}
        for number in range(layout.group_size[3]):
            kind, asked = p.question()
            if kind == "map" and "map-question" in wanted:
                save("map-question")
                play_in_x.check_hint(p, asked)
                save("hint")
                wanted.discard("map-question")
            elif kind == "choice" and "river-question" in wanted:
                save("river-question")
                wanted.discard("river-question")
            p.answer(number, right=number != 1)
        save("results")
    finally:
        session.close()


if __name__ == "__main__":
    main()
