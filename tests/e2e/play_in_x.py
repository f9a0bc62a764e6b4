#!/usr/bin/env python3
"""End-to-end test of the quiz: the built program in its own X server, played with real X
input and read from the screen, from the category button to the results and back."""

import argparse
import math
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import player as pl  # noqa: E402
import window_model as wm  # noqa: E402
from player import expect  # noqa: E402
from xsession import XSession  # noqa: E402


HINT_COLOUR = (128, 0, 0)  # &H000080&, the caption of the right choice after the hint
# How far apart the program's and the test's view of the moments of two clicks may lie.
CLOCK_SLACK = 0.03
# Timers that gather their wake-ups let each tick slip a little toward a round moment of the
# system clock (a whole or half second), a quarter of a second at the most. Started 0.15 s
# after a whole second of that clock, such a clock runs ahead; started at 0.35 s, behind. A
# test that ends 0.12 s before (after) a whole second of its own then shows one second too
# many (too few), while a sound clock keeps that much room for a busy machine's delays. Each:
# (start, end) phase.
CLOCK_PHASES = {"ahead": (0.15, 0.88), "behind": (0.35, 0.12)}
LONGEST_SLIP = 6  # seconds of a test by which such a clock has slipped its most


def log(message):
    print(message, flush=True)


def check_idle(p):
    shot = p.x.screenshot()
    p.expect_text("Command1", 0, "Начать")
    for i, caption in enumerate(["Моря, заливы, проливы", "Острова, полуострова", "Формы рельефа",
                                 "Реки, озера", "ВСЕ ОБЪЕКТЫ"]):
        p.expect_text("Option1", i, caption)
    expect(p.marker_colour(shot, 0) == p.background, "a marker is shown in the idle window")
    map_area = (0, 0, wm.MAP_WIDTH_PX, shot.height)
    expect(shot.region(*map_area) == p.home.region(*map_area),
           "the map in the idle window differs from the map at start")


def press_command(p, by_enter, what, phase=None):
    """Presses the start button, by Enter or by a click, at `phase` of a second of the system
    clock if given, and waits for the question text; returns when the press was sent."""
    before = p.x.screenshot()
    if phase is not None:
        time.sleep((phase - time.monotonic()) % 1)
    if by_enter:
        p.x.press_enter()
    else:
        p.x.click(*p.layout.centre_px("Command1"))
        p.x.move(*pl.PARK)
    pressed = p.x.last_input
    p.wait_for_change(before, p.layout_box("Label", 1), what=what)
    return pressed


def start(p, option, by_enter, by_arrow_key=False, start_phase=None):
    """Chooses the category and starts the test, at `start_phase` of a second of the system
    clock if given; returns the number of questions and when the start was sent. With
    by_arrow_key the category above is clicked and Down moves the choice on to `option`."""
    if by_arrow_key:
        p.x.click(*p.layout.centre_px("Option1", option - 1))
        p.x.move(*pl.PARK)
        p.x.press_key("Down")
    else:
        p.x.click(*p.layout.centre_px("Option1", option))
        p.x.move(*pl.PARK)
    pressed = press_command(p, by_enter, "the first question", start_phase)
    p.test_started(all_objects=option == 4)
    questions = p.layout.group_size[option]
    p.expect_text("Label", 8, "Осталось вопросов:")
    p.expect_text("Label", 5, str(questions))
    p.expect_text("Label", 6, "Правильных: 0")
    p.expect_text("Label", 7, "Неправильных: 0")
    return questions, pressed


def check_scrolling(p):
    """The bottom strip moves the map up a step, the top strip brings it back exactly."""
    shot = p.x.screenshot()
    moved = p.scroll_to(1, shot)
    shift = p.layout.map_top_px(0) - p.layout.map_top_px(1)
    y = 300
    expect(moved.row(y, 0, 300) == shot.row(y + shift, 0, 300),
           f"the map did not move up by {shift} pixels")
    back = p.scroll_to(0, moved)
    expect(back.region(0, 0, wm.MAP_WIDTH_PX, 734) == shot.region(0, 0, wm.MAP_WIDTH_PX, 734),
           "the map came back elsewhere than home")
    log("  hover strips: the map moved up one step and back")


def check_strip_press(p):
    """A press on the bottom strip does not tie the mouse to it: held down, moves over the
    top strip never take the map up (they bring it down as without the press, or leave it),
    and moves over the open map leave it where it stands."""
    p.move_over_strip(3)
    p.x.press_button(1)
    held = "with the left button held down since a press on the bottom strip"
    for nudge in (1, 10, 20):
        before = p.steps
        p.x.move(*p.strip_point(2, before, nudge))
        seen = p.map_after_move(before)
        expect(seen is not None, f"{held}, after a move over the top strip the map "
                                 "stands at no scroll position")
        expect(seen <= before,
               f"{held}, a move over the top strip took the map up: it stands {seen} steps "
               f"above home, {before} before the move")
        p.steps = seen
    for point in p.open_map_points(3):
        before = p.steps
        p.x.move(*point)
        seen = p.map_after_move(before)
        expect(seen == before, f"{held}, a move over the open map at {point} scrolled the "
                               f"map: it stands {seen} steps above home, {before} before")
    p.x.release_button(1)
    p.x.move(*pl.PARK)
    p.bring_map_home()
    log("  hover strips: a press on the bottom strip, held over the top strip and the map, "
        "took the map no higher")


def in_view(p, target):
    x, y, w, h = p.layout.item_px(target, p.steps)
    return y >= 0 and y + h <= 734 and x + w <= wm.MAP_WIDTH_PX


# Ways of clicking the hint spot: a plain click, and a left click with a right click inside
# it (left down, right down, right up, left up), which is a click of the left button as well.
HINT_PRESSES = {"click": "a click", "chord": "a left click with a right click inside it"}


def check_hint(p, target, how="click"):
    """The hint spot, clicked `how` (one of HINT_PRESSES), draws a thin line around the hit
    area asked, and only there."""
    shot = p.x.screenshot()
    x, y, w, h = p.layout.item_px(target, p.steps)
    press = p.x.chord_click if how == "chord" else p.x.click
    press(*p.layout.centre_px("Label", 4))
    p.x.move(*pl.PARK)
    box = (max(x, 0), max(y, 0), min(x + w, wm.MAP_WIDTH_PX), min(y + h, 734))
    try:
        after = p.wait_for_change(shot, box, what="the hint border")
    except pl.Failure:
        raise pl.Failure(f"{HINT_PRESSES[how]} on the hint spot drew no border around hit "
                         f"area {target} ({p.layout.names[target]}): the map there stayed "
                         "as it was")
    edge = [(px, y) for px in range(x, x + w)] + [(x, py) for py in range(y, y + h)]
    edge = [(ex, ey) for ex, ey in edge if 0 <= ey < 734 and ex < wm.MAP_WIDTH_PX]
    changed = sum(after.pixel(ex, ey) != shot.pixel(ex, ey) for ex, ey in edge)
    expect(changed > 0.7 * len(edge), f"the hint changed {changed} of {len(edge)} edge pixels")
    inside = (x + w // 2, y + h // 2)
    if inside[1] < 734:
        expect(after.pixel(*inside) == shot.pixel(*inside), "the hint painted inside the area")
    log(f"  hint by {HINT_PRESSES[how]}: border around hit area {target}")


def dark_red_pixels(p, shot, index):
    """How many pixels of choice `index` have the hint colour."""
    x0, y0, x1, y1 = p.layout_box("Option3", index)
    return sum(pl.reading.near(shot.pixel(x, y), HINT_COLOUR, 12)
               for y in range(y0, y1) for x in range(x0, x1))


def check_choice_hint(p, group):
    """The hint spot turns the caption of the right choice dark red, and no other."""
    right = p.outline_shown(p.x.screenshot(), group, p.steps) - group[0]
    p.x.click(*p.layout.centre_px("Label", 4))
    p.x.move(*pl.PARK)
    after = p.wait_for(lambda shot: dark_red_pixels(p, shot, right) >= 10,
                       what=f"the hint colour on choice {right}")
    others = [i for i in range(len(group)) if i != right and dark_red_pixels(p, after, i)]
    expect(not others, f"the hint coloured choices {others} as well as {right}")
    log(f"  hint: choice {right} in dark red")


def check_no_hint_colour(p):
    """After a hinted choice question has been answered, no caption of the next choice
    question is dark red."""
    shot = p.x.screenshot()
    coloured = {i: n for i in range(8) if (n := dark_red_pixels(p, shot, i))}
    expect(not coloured, f"dark red pixels on the choices of a later question: {coloured}")
    log("  hint: no dark red on the next choice question")


def check_down_answers_nothing(p, number, questions, question, hold):
    """After an answer by a click on a choice no element keeps the focus, so on a later
    choice question Down, pressed once or (`hold`) held long enough to repeat, answers
    nothing: the marker stays uncoloured, the count of questions left and the question
    stay."""
    _, group = question
    before = p.x.screenshot()
    shown = p.outline_shown(before, group, p.steps)
    if hold:
        p.x.hold_key("Down", 0.8)
        key = "Down held for 0.8 s"
    else:
        p.x.press_key("Down")
        key = "one press of Down"
    time.sleep(0.5)  # an answer, had the key given one, is on the screen by now
    after = p.x.screenshot()
    colour = p.marker_colour(after, number)
    named = {pl.GREEN: "green", pl.RED: "red"}.get(colour, str(colour))
    expect(colour == p.marker_colour(before, number) and colour not in (pl.GREEN, pl.RED),
           f"{key} on choice question {number + 1} answered it: its marker turned {named}")
    left = p.read("Label", 5)
    expect(left == str(questions - number),
           f"{key} on choice question {number + 1}: the questions left read {left!r}, "
           f"expected {questions - number}")
    expect(p.question() == question,
           f"{key} on choice question {number + 1}: the question now reads "
           f"{p.read('Label', 1)!r}")
    still = p.outline_shown(after, group, p.steps)
    expect(still == shown, f"{key} on choice question {number + 1}: the outline of "
                           f"{p.layout.names[still]} is shown instead of "
                           f"{p.layout.names[shown]}")
    log(f"  focus: {key} answered nothing on choice question {number + 1}")


def answer_by_double_click(p, number, questions, question):
    """A double click on the hit area asked answers that one question and no more."""
    before = p.x.screenshot()
    asked = p.answer(number, question=question, press=p.x.double_click)
    time.sleep(0.5)  # a second click, had it counted, is handled by now
    after = p.x.screenshot()
    expect(p.marker_colour(after, number + 1) == p.marker_colour(before, number + 1),
           f"the double click coloured marker {number + 1} too")
    p.expect_text("Label", 5, str(questions - number - 1))
    log("  double click: one question answered")
    return asked


def check_time(p, started, ended):
    """The time shown is the whole seconds from the start to the last answer."""
    seconds = p.read("Label", 5)
    expect(seconds.isdigit(), f"the time reads {seconds!r}")
    shortest, longest = ended[0] - started[1], ended[1] - started[0]
    low, high = math.floor(shortest - CLOCK_SLACK), math.floor(longest + CLOCK_SLACK)
    expect(low <= int(seconds) <= high,
           f"the time reads {seconds} s after a test of {shortest:.2f} to {longest:.2f} s")
    return seconds


def click_at_phase(p, started, end_phase):
    """A click that waits for `end_phase` of a second of the test, LONGEST_SLIP seconds in
    at the least."""
    def press(x, y):
        begun = (started[0] + started[1]) / 2
        seconds = max(LONGEST_SLIP, math.ceil(time.monotonic() + 0.05 - begun - end_phase))
        time.sleep(max(0.0, begun + seconds + end_phase - time.monotonic()))
        p.x.click(x, y)
    return press


def play_test(p, option, clock, wrong_at=None, by_enter=False, by_arrow_key=False,
              double_click_at=None):
    """Plays a whole test; `clock` says which slip of the clock it is timed to show."""
    start_phase, end_phase = CLOCK_PHASES[clock]
    questions, started = start(p, option, by_enter, by_arrow_key, start_phase)
    if option == 0:
        check_scrolling(p)
        check_strip_press(p)
    # The map hint is looked at on the first map question whose hit area is in view at the
    # map's present position (a hit area below the window shows its border only after
    # scrolling), by a plain click, and in category 0 on the next such question by a click
    # with a right click inside it. The choice hint on the first choice question, and its
    # colour gone on the next one. In category 3 Down is pressed on the second choice
    # question and held on the third, each after a choice clicked on the one before.
    map_hints = ["click", "chord"] if option == 0 else ["click"]
    down_keys = [False, True] if option == 3 else []
    asked, choice_hint, choice_clicked = [], "not given", False
    for number in range(questions):
        question = p.question()
        kind, target = question
        if kind == "map" and map_hints and in_view(p, target):
            check_hint(p, target, map_hints.pop(0))
        if kind == "choice" and choice_hint == "given":
            check_no_hint_colour(p)
            choice_hint = "gone"
        if kind == "choice" and choice_hint == "not given":
            check_choice_hint(p, target)
            choice_hint = "given"
        if kind == "choice" and choice_clicked and down_keys:
            check_down_answers_nothing(p, number, questions, question, down_keys.pop(0))
        right = number != wrong_at
        if number == double_click_at:
            asked.append(answer_by_double_click(p, number, questions, question))
        elif number == questions - 1:
            asked.append(p.answer(number, right, question,
                                  press=click_at_phase(p, started, end_phase)))
        else:
            asked.append(p.answer(number, right, question))
        choice_clicked = choice_clicked or kind == "choice"
        if not right:
            p.expect_text("Label", 6, f"Правильных: {number}")
            p.expect_text("Label", 7, "Неправильных: 1")
    ended = p.x.last_input
    expect(len(set(asked)) == questions, f"an object was asked twice: {asked}")
    if option < 4:
        first = wm.GROUP_FIRST[option]
        expect(sorted(asked) == list(range(first, first + questions)),
               "the category's objects were not all asked")
    if option in (2, 3):
        expect(choice_hint == "gone", "no second choice question after the hinted one")
    expect(not map_hints, "no map question in view for the hint by " +
           " and ".join(HINT_PRESSES[how] for how in map_hints))
    expect(not down_keys, "fewer than three choice questions for the presses of Down")
    shot = p.x.screenshot()
    for number in range(questions):
        wanted = pl.RED if number == wrong_at else pl.GREEN
        expect(p.marker_colour(shot, number) == wanted, f"marker {number} is not {wanted}")
    right_count = questions - (1 if wrong_at is not None else 0)
    p.expect_text("Label", 1, pl.FINISHED)
    p.expect_text("Label", 8, "Ваше время:")
    p.expect_text("Label", 6, f"Было вопросов: {questions}")
    p.expect_text("Label", 7, f"Правильных: {right_count}")
    seconds = check_time(p, started, ended)
    p.expect_text("Command1", 0, "Заново")
    log(f"  finished: {questions} questions, {right_count} right, {seconds} s")


def reset(p, by_enter):
    press_command(p, by_enter, "the idle window")
    p.test_reset()
    check_idle(p)


def scenario_category(p, option):
    check_idle(p)
    # Categories 1 and 3 are started and reset with Enter, 0 and 2 by the button; category 1
    # is chosen by Down from the one above it; in category 0 a question is double-clicked.
    by_enter = option % 2 == 1
    play_test(p, option, "behind" if by_enter else "ahead", by_enter=by_enter,
              by_arrow_key=option == 1, double_click_at=2 if option == 0 else None)
    reset(p, by_enter)
    log("  back to the idle window")


def scenario_all_objects(p):
    check_idle(p)
    play_test(p, 4, "ahead", wrong_at=0, by_enter=True)
    reset(p, by_enter=True)
    # A second test after "Заново", started by the button.
    play_test(p, 4, "behind", wrong_at=None)
    reset(p, by_enter=False)
    log("  back to the idle window")


def scenario_random_x_events(p, count=3000, seed=5):
    """Clicks, moves and Enter anywhere in the window; then the quiz must still answer."""
    rng = random.Random(seed)
    w, h = p.x.size
    ox, oy = p.x.origin
    for batch in range(0, count, 250):
        commands = []
        for _ in range(250):
            commands += ["mousemove", str(ox + rng.randrange(w)), str(oy + rng.randrange(h))]
            roll = rng.random()
            if roll < 0.4:
                commands += ["click", "1"]
            elif roll < 0.43:
                commands += ["key", "Return"]
        p.x.run_chain(commands)
        expect(p.x.alive(), f"the program ended during the random events (batch {batch})")
    p.x.move(*pl.PARK)
    time.sleep(0.5)
    expect(p.x.alive(), "the program ended after the random events")
    log(f"  {count} random X events sent; the program is alive")
    # Whatever state the storm left, play on to the results, then a fresh test. Which test
    # runs is unknown, so answers go by the map brought home.
    for _ in range(40):
        caption = p.read("Command1", 0)
        if pl.reading.best_match(caption, ["Заново"]) == 0:
            reset(p, by_enter=False)
            break
        if pl.reading.best_match(caption, ["Начать"]) == 0:
            break
        shot = p.bring_map_home()
        p.all_objects = False
        kind, asked = p.question()
        if kind == "map":
            p.answer_map(asked, shot)
        else:
            p.answer_choice(asked, shot)
        p.wait_for_change(shot, (840, 0, w, h), what="the answer to register")
    else:
        raise pl.Failure("the quiz did not reach the results after the random events")
    check_idle(p)
    questions, _ = start(p, 1, by_enter=False)
    p.answer(0)
    log(f"  a fresh test of {questions} questions answers")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout-table", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--screenshot-on-failure", default=None)
    args = parser.parse_args()

    layout = wm.Layout(args.layout_table)
    session = XSession(args.program)
    started = time.monotonic()
    try:
        p = pl.Player(session, layout, log)
        log(f"{args.scenario}: window at {session.origin}, {session.size[0]}x{session.size[1]}")
        expect(session.size == layout.client_px, "the window's size is not the layout's")
        if args.scenario.startswith("category"):
            scenario_category(p, int(args.scenario[len("category"):]))
        elif args.scenario == "all-objects":
            scenario_all_objects(p)
        elif args.scenario == "random-x-events":
            scenario_random_x_events(p)
        else:
            raise SystemExit(f"unknown scenario {args.scenario}")
        expect(session.alive(), "the program ended")
        log(f"passed in {time.monotonic() - started:.1f} s")
    except pl.Failure as failure:
        path = args.screenshot_on_failure or f"e2e-{args.scenario}-failure.png"
        try:
            session.save_png(path)
        except Exception:  # the failure matters more than its picture
            path = "(none)"
        log(f"FAILED: {failure} (screenshot: {path})")
        sys.exit(1)
    finally:
        session.close()


if __name__ == "__main__":
    main()
