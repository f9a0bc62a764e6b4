"""A pupil at the quiz: reads the question off the screen, finds the place on the map or the
name among the choices, clicks, and watches the answer marker change."""

import re
import time

import reading
import window_model as wm

GREEN = (0, 192, 0)
RED = (255, 0, 0)
RIVER_QUESTION = "Какая это река?"
MOUNTAIN_QUESTION = "Какие это горы?"
FINISHED = "Тестирование закончено!"
PARK = (1130, 20)  # an empty spot of the panel, away from every element


class Failure(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Player:
    def __init__(self, session, layout, log):
        self.x = session
        self.layout = layout
        self.log = log
        self.x.move(*PARK)
        self.home = self.settled()  # the map at home, nothing over it
        self.background = self.home.pixel(*PARK)
        self.outer_height = self.x.size[1] * wm.TWIPS_PER_PIXEL  # no frame without a manager
        self.deepest = self.layout.max_steps(self.outer_height)
        # What the user has seen of the map: how far it is scrolled, which strips react.
        self.steps, self.top_strip, self.bottom_strip = 0, False, False
        self.all_objects = False

    def test_started(self, all_objects):
        self.steps, self.top_strip, self.bottom_strip = 0, False, True
        self.all_objects = all_objects

    def test_reset(self):
        self.steps, self.top_strip, self.bottom_strip = 0, False, False

    def answered_in_all_objects_mode(self):
        if self.steps:
            self.steps, self.top_strip, self.bottom_strip = 0, False, True

    # Seeing

    def wait_for(self, condition, timeout=10.0, what="the screen"):
        deadline = time.monotonic() + timeout
        while True:
            shot = self.x.screenshot()
            if condition(shot):
                return shot
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            expect(self.x.alive(), "the program ended")
            time.sleep(0.03)

    def settled(self, timeout=20.0):
        """The first picture of the window that is painted and stays the same."""
        previous = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shot = self.x.screenshot()
            painted = shot.pixels.count(0) < len(shot.pixels) // 2
            if painted and previous is not None and shot.pixels == previous.pixels:
                return shot
            previous = shot
            time.sleep(0.1)
        raise Failure("the window was not painted")

    def wait_for_change(self, before, box, timeout=5.0, what="a change"):
        x0, y0, x1, y1 = box
        old = before.region(x0, y0, x1, y1)
        return self.wait_for(lambda shot: shot.region(x0, y0, x1, y1) != old, timeout, what)

    def layout_box(self, kind, index=0):
        x, y, w, h = self.layout.element_px(kind, index)
        return (x, y, min(x + w, self.x.size[0]), min(y + h, self.x.size[1]))

    def read(self, kind, index=0, single_line=False):
        x, y, w, h = self.layout.element_px(kind, index)
        w = min(w, self.x.size[0] - x)
        h = min(h, self.x.size[1] - y)
        return " ".join(reading.ocr(self.x.png_of(x, y, w, h, scale=3), single_line))

    def expect_text(self, kind, index, wanted):
        text = self.read(kind, index)
        ok = reading.best_match(text, [wanted], cutoff=0.85) == 0
        # Digits must be read exactly: they are what the check is about.
        ok = ok and re.findall(r"\d+", text) == re.findall(r"\d+", wanted)
        expect(ok, f"{kind}{index} reads {text!r}, expected {wanted!r}")

    def marker_colour(self, shot, i):
        return shot.pixel(*self.layout.centre_px("Sh", i))

    def map_steps(self, shot):
        """How many scroll steps the map stands above home, by matching rows of the picture
        against the map seen at home."""
        home_top = self.layout.map_top_px(0)
        best, best_score = 0, -1
        for steps in range(self.layout.max_steps(self.outer_height) + 1):
            shift = home_top - self.layout.map_top_px(steps)
            rows = range(12, self.x.size[1] - shift, 6)
            same = sum(shot.row(y, 0, wm.MAP_WIDTH_PX) ==
                       self.home.row(y + shift, 0, wm.MAP_WIDTH_PX) for y in rows)
            score = same / len(rows)
            if score > best_score:
                best, best_score = steps, score
        expect(best_score > 0.3, f"the map matches no scroll position ({best_score:.2f})")
        return best

    def question(self):
        """The object asked: its id for a map question, or the group for a choice question."""
        text = self.read("Label", 1)
        choice = reading.best_match(text, [RIVER_QUESTION, MOUNTAIN_QUESTION], cutoff=0.8)
        if choice is not None:
            return ("choice", wm.RIVERS if choice == 0 else wm.MOUNTAINS)
        found = reading.best_match(text, self.layout.names, cutoff=0.7)
        expect(found is not None, f"the question {text!r} names no object")
        return ("map", found)

    def outline_shown(self, shot, group, steps):
        """The outline picture on screen: the one of `group` whose rectangle best fits the
        bright red line."""
        xs, ys = [], []
        for y in range(0, self.x.size[1], 2):
            for x in range(0, wm.MAP_WIDTH_PX, 2):
                r, g, b = shot.pixel(x, y)
                if r >= 200 and g <= 60 and b <= 60:
                    xs.append(x)
                    ys.append(y)
        expect(len(xs) > 20, "no red outline on the map")
        line = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)

        def fit(object_id):
            x, y, w, h = self.layout.item_px(object_id, steps)
            box = (max(x, 0), max(y, 0), min(x + w, wm.MAP_WIDTH_PX), min(y + h, self.x.size[1]))
            inter_w = min(box[2], line[2]) - max(box[0], line[0])
            inter_h = min(box[3], line[3]) - max(box[1], line[1])
            if inter_w <= 0 or inter_h <= 0:
                return 0.0
            inter = inter_w * inter_h
            area = lambda b: (b[2] - b[0]) * (b[3] - b[1])
            return inter / (area(box) + area(line) - inter)

        return max(group, key=fit)

    # Moving the map

    def strip_point(self, label, steps, nudge):
        """A point of a hover strip that no shown item in front of it covers."""
        x0, y0, w, h = self.layout.element_px("Label", label)
        y = (y0 + min(y0 + h, self.x.size[1])) // 2
        in_front = range(10, 62) if label == 3 else range(4, 62)
        # Items of any category at any scroll position: which ones are shown may be unknown.
        covers = [self.layout.item_px(i, k) for i in in_front for k in range(self.deepest + 1)]
        for x in range(20 + nudge, min(x0 + w, wm.MAP_WIDTH_PX) - 20, 7):
            if not any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in covers):
                return (x, y)
        raise Failure(f"no free point on Label{label}")

    def move_over_strip(self, label, shot, nudge=0):
        """One mouse move over a hover strip; returns the picture after it."""
        self.x.move(*self.strip_point(label, self.steps, nudge))
        if label == 3:
            self.top_strip = True
            if self.steps < self.deepest:
                self.steps += 1
            else:
                self.bottom_strip = False
        else:
            self.bottom_strip = True
            if self.steps > 0:
                self.steps -= 1
            else:
                self.top_strip = False
        try:
            return self.wait_for_change(shot, (0, 0, wm.MAP_WIDTH_PX, self.x.size[1]),
                                        timeout=0.5, what="the map to move")
        except Failure:
            return self.x.screenshot()  # a move that only hid a strip, or a plain map

    def scroll_to(self, wanted, shot):
        for attempt in range(2 * self.deepest + 2):
            if self.steps == wanted:
                return shot
            shot = self.move_over_strip(3 if self.steps < wanted else 2, shot, attempt % 2 * 3)
        raise Failure(f"could not scroll the map to {wanted} steps")

    def bring_map_home(self):
        """From wherever the map stands: enough moves over the top strip take it home."""
        shot = self.x.screenshot()
        self.steps, self.top_strip = self.deepest, True
        for attempt in range(self.deepest + 1):
            shot = self.move_over_strip(2, shot, attempt % 2 * 3)
        self.steps = 0
        return shot

    # Answering

    def answer_map(self, target, shot, right=True):
        """Clicks the hit area of `target`, or with right=False another one of its category;
        returns the screenshot before the click."""
        if not right:
            target = next(i for i in self.layout.hit_areas_of(wm.category_of(target))
                          if i != target)
        steps = self.steps
        point, clear = self.layout.click_point(target, steps)
        if point is None or clear < 8:
            reachable = range(self.layout.max_steps(self.outer_height) + 1)
            options = [(self.layout.click_point(target, k)[1], -abs(k - steps), k)
                       for k in reachable if self.layout.click_point(target, k)[0]]
            expect(options, f"hit area {target} is nowhere in view")
            steps = max(options)[2]
            shot = self.scroll_to(steps, shot)
            point, clear = self.layout.click_point(target, steps)
        self.x.click(*point)
        self.x.move(*PARK)
        return shot

    def answer_choice(self, group, shot, right=True):
        object_id = self.outline_shown(shot, group, self.steps)
        index = object_id - group[0] if right else (object_id - group[0] + 1) % len(group)
        caption = self.read("Option3", index, single_line=True)
        expect(reading.best_match(caption, [self.layout.names[group[0] + index]]) == 0,
               f"choice {index} reads {caption!r}")
        x, y, w, h = self.layout.element_px("Option3", index)
        self.x.click(x + 40, y + h // 2)
        self.x.move(*PARK)
        return object_id

    def answer(self, number, right=True):
        """Answers question `number` (0-based) and waits for its marker; returns what was
        asked."""
        shot = self.x.screenshot()
        kind, asked = self.question()
        if kind == "map":
            self.answer_map(asked, shot, right)
        else:
            asked = self.answer_choice(asked, shot, right)
        if self.all_objects:
            self.answered_in_all_objects_mode()
        colour = GREEN if right else RED
        self.wait_for(lambda s: self.marker_colour(s, number) == colour, what=f"marker {number}")
        self.log(f"  question {number + 1}: {self.layout.names[asked]} -> "
                 f"{'right' if right else 'wrong'}")
        return asked
