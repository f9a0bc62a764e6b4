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
# The red line of an outline picture lies inside its picture and spans a good part of it.
OUTLINE_HELD = 0.95
OUTLINE_FILLED = 0.3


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
        self.steps = 0  # how many scroll steps the map stands above home, as last seen
        self.strip_moves = 0
        self.all_objects = False

    def test_started(self, all_objects):
        self.steps = 0
        self.all_objects = all_objects

    def test_reset(self):
        self.steps = 0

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
        """How many scroll steps the map stands above home, by matching pieces of its rows
        against the map seen at home (pieces, so that an outline picture's red line or a
        hint border spoils only a few); None when it matches no scroll position."""
        home_top = self.layout.map_top_px(0)
        piece = 3 * 31  # bytes of 31 pixels
        row_bytes = 3 * wm.MAP_WIDTH_PX
        best, best_score = None, 0.5
        for steps in range(self.deepest + 1):
            shift = home_top - self.layout.map_top_px(steps)
            same = total = 0
            for y in range(12, self.x.size[1] - shift, 6):
                seen = shot.row(y, 0, wm.MAP_WIDTH_PX)
                home = self.home.row(y + shift, 0, wm.MAP_WIDTH_PX)
                for i in range(0, row_bytes - piece + 1, piece):
                    same += seen[i:i + piece] == home[i:i + piece]
                    total += 1
            score = same / total
            if score > best_score:
                best, best_score = steps, score
        return best

    def wait_for_map_at(self, steps, what, timeout=3.0):
        """Waits until the map is seen `steps` scroll steps above home."""
        seen = []

        def there(shot):
            seen.append(self.map_steps(shot))
            return seen[-1] == steps

        try:
            shot = self.wait_for(there, timeout, what)
        except Failure:
            raise Failure(f"{what}: the map stands at {seen[-1]} steps, expected {steps}")
        self.steps = steps
        return shot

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
        """The outline picture on screen: the item of `group` whose rectangle holds the box
        of the bright red line and is filled by it well enough; the tightest one if several
        do."""
        xs, ys = [], []
        for y in range(0, self.x.size[1], 2):
            for x in range(0, wm.MAP_WIDTH_PX, 2):
                r, g, b = shot.pixel(x, y)
                if r >= 200 and g <= 60 and b <= 60:
                    xs.append(x)
                    ys.append(y)
        expect(len(xs) > 20, "no red outline on the map")
        line = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)

        def area(box):
            return max(0, box[2] - box[0]) * max(0, box[3] - box[1])

        def fit(object_id):
            """The share of the line's box inside the item's rectangle (on screen), and the
            share of that rectangle the box fills."""
            x, y, w, h = self.layout.item_px(object_id, steps)
            box = (max(x, 0), max(y, 0), min(x + w, wm.MAP_WIDTH_PX), min(y + h, self.x.size[1]))
            inside = area((max(box[0], line[0]), max(box[1], line[1]),
                           min(box[2], line[2]), min(box[3], line[3])))
            return inside / area(line), inside / max(1, area(box))

        fits = {i: fit(i) for i in group}
        holding = [(filled, i) for i, (held, filled) in fits.items()
                   if held >= OUTLINE_HELD and filled >= OUTLINE_FILLED]
        expect(holding, f"the red line {line} lies in no outline picture of its group: " +
               ", ".join(f"{i} holds {held:.2f}, filled {filled:.2f}"
                         for i, (held, filled) in fits.items()))
        return max(holding)[1]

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

    def open_map_points(self, count):
        """`count` points of the map spread over it, each well away from both hover strips
        and from every item of any category at any scroll position."""
        _, strip_top, _, strip_height = self.layout.element_px("Label", 2)
        top_end = strip_top + strip_height
        bottom = self.layout.element_px("Label", 3)[1]
        items = [index for kind, index in self.layout.rects if kind == "Image3"]
        covers = [self.layout.item_px(i, k) for i in items for k in range(self.deepest + 1)]
        margin = 6
        free = [(x, y) for y in range(top_end + 20, bottom - 20, 10)
                for x in range(20, wm.MAP_WIDTH_PX - 20, 10)
                if not any(cx - margin <= x < cx + cw + margin and
                           cy - margin <= y < cy + ch + margin for cx, cy, cw, ch in covers)]
        expect(len(free) >= count, f"only {len(free)} open points on the map")
        return [free[i * len(free) // count] for i in range(count)]

    def map_after_move(self, before, timeout=1.5):
        """Where the map stands after a move of the mouse: the first other position it is
        seen at within `timeout`, or where it stands once the window is still again."""
        def moved(shot):
            steps = self.map_steps(shot)
            return steps is not None and steps != before

        try:
            return self.map_steps(self.wait_for(moved, timeout, "the map to move"))
        except Failure:
            return self.map_steps(self.settled())

    def move_over_strip(self, label):
        """One mouse move over a hover strip, which moves the map one step (up over the
        bottom strip, down over the top one) unless it stands at that end already; returns
        the picture once the map is seen there."""
        # Every move goes to another point than the one before: the pointer left where it
        # is raises no event.
        self.strip_moves += 1
        self.x.move(*self.strip_point(label, self.steps, self.strip_moves % 2 * 3))
        wanted = min(self.steps + 1, self.deepest) if label == 3 else max(self.steps - 1, 0)
        return self.wait_for_map_at(wanted, f"a move over Label{label} from {self.steps} steps")

    def scroll_to(self, wanted, shot):
        for _ in range(abs(wanted - self.steps)):
            shot = self.move_over_strip(3 if self.steps < wanted else 2)
        return shot

    def bring_map_home(self):
        """From wherever the map stands, seen on the screen, back home by the top strip."""
        shot = self.x.screenshot()
        steps = self.map_steps(shot)
        expect(steps is not None, "the map matches no scroll position")
        self.steps = steps
        return self.scroll_to(0, shot)

    # Answering

    def answer_map(self, target, shot, right=True, press=None):
        """Clicks the hit area of `target` (by `press`, a plain click unless given), or with
        right=False another one of its category; returns the screenshot before the click."""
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
        (press or self.x.click)(*point)
        self.x.move(*PARK)
        return shot

    def answer_choice(self, group, shot, right=True, press=None):
        object_id = self.outline_shown(shot, group, self.steps)
        index = object_id - group[0] if right else (object_id - group[0] + 1) % len(group)
        caption = self.read("Option3", index, single_line=True)
        expect(reading.best_match(caption, [self.layout.names[group[0] + index]]) == 0,
               f"choice {index} reads {caption!r}")
        x, y, w, h = self.layout.element_px("Option3", index)
        (press or self.x.click)(x + 40, y + h // 2)
        self.x.move(*PARK)
        return object_id

    def answer(self, number, right=True, question=None, press=None):
        """Answers question `number` (0-based), read off the screen unless given, by `press`
        (a plain click unless given), and waits for its marker; returns what was asked."""
        shot = self.x.screenshot()
        expect(self.map_steps(shot) == self.steps,
               f"the map stands at {self.map_steps(shot)} steps, expected {self.steps}")
        kind, asked = question or self.question()
        if kind == "map":
            self.answer_map(asked, shot, right, press)
        else:
            asked = self.answer_choice(asked, shot, right, press)
        colour = GREEN if right else RED
        self.wait_for(lambda s: self.marker_colour(s, number) == colour, what=f"marker {number}")
        if self.all_objects and self.steps:
            self.wait_for_map_at(0, "the map after an answer in the all-objects mode")
        self.log(f"  question {number + 1}: {self.layout.names[asked]} -> "
                 f"{'right' if right else 'wrong'}")
        return asked
