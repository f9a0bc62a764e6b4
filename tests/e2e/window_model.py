"""What a user can know of the window without looking inside the program: its fixed layout
in twips (printed by e2e_layout_table), the stacking order, and the question bank."""

import json
import math
import subprocess

TWIPS_PER_PIXEL = 15
MAP_HOME_TOP = 120
SCROLL_STEP = 500
MAP_HEIGHT = 13305
MAP_WIDTH_PX = 837
MOUNTAINS = range(40, 44)
RIVERS = range(44, 52)
GROUP_FIRST = (0, 16, 30, 44)


def px(twips):
    """Twips to pixels as the window rounds them: half away from zero."""
    value = abs(twips) / TWIPS_PER_PIXEL
    return int(math.copysign(math.floor(value + 0.5), twips))


def rect_px(rect):
    left, top, width, height = rect
    return (px(left), px(top), px(left + width) - px(left), px(top + height) - px(top))


def is_picture(object_id):
    return object_id in MOUNTAINS or object_id in RIVERS


def category_of(object_id):
    return max(c for c in range(4) if object_id >= GROUP_FIRST[c])


class Layout:
    def __init__(self, table_program):
        table = json.loads(subprocess.run([table_program], capture_output=True, text=True,
                                          check=True).stdout)
        self.names = table["names"]
        self.group_size = table["groupSize"]
        self.client_px = (px(table["client"][0]), px(table["client"][1]))
        self.front_to_back = [(e["kind"], e["index"]) for e in table["frontToBack"]]
        self.rects = {(e["kind"], e["index"]): e["rect"] for e in table["frontToBack"]}

    def element_px(self, kind, index=0):
        return rect_px(self.rects[(kind, index)])

    def centre_px(self, kind, index=0):
        x, y, w, h = self.element_px(kind, index)
        return (x + w // 2, y + h // 2)

    def map_top_px(self, steps):
        return px(MAP_HOME_TOP - SCROLL_STEP * steps)

    def item_px(self, object_id, steps):
        """Where a map item of the category in play is drawn with the map `steps` up."""
        left, top, width, height = self.rects[("Image3", object_id)]
        map_top = self.map_top_px(steps)
        offset = top - MAP_HOME_TOP
        y0 = map_top + px(offset)
        y1 = map_top + px(offset + height)
        return (px(left), y0, px(left + width) - px(left), y1 - y0)

    def max_steps(self, outer_height_twips):
        limit = outer_height_twips - MAP_HEIGHT - SCROLL_STEP
        steps, top = 0, MAP_HOME_TOP
        while top > limit:
            top -= SCROLL_STEP
            steps += 1
        return steps

    def hit_areas_of(self, category):
        first = GROUP_FIRST[category]
        return [i for i in range(first, first + self.group_size[category]) if not is_picture(i)]

    def click_point(self, target, steps):
        """A pixel of hit area `target` that it alone owns with its category's hit areas shown
        and the map `steps` up, as far from any other owner as the area allows; None when the
        area has no such pixel in view. Both hover strips count as shown: a user cannot tell.
        Returns the point and how many of its eight neighbours around it the area owns too."""
        shown = self.hit_areas_of(category_of(target))
        in_front = []
        for kind, index in self.front_to_back:
            if (kind, index) == ("Image3", target):
                break
            if kind == "Image3" and index in shown:
                in_front.append(self.item_px(index, steps))
            elif kind == "Label" and index in (2, 3):
                in_front.append(self.element_px(kind, index))
        x0, y0, w, h = self.item_px(target, steps)
        width_px, height_px = self.client_px

        def owned(x, y):
            if not (0 <= x < min(width_px, MAP_WIDTH_PX) and 0 <= y < height_px):
                return False
            if not (x0 <= x < x0 + w and y0 <= y < y0 + h):
                return False
            return not any(fx <= x < fx + fw and fy <= y < fy + fh
                           for fx, fy, fw, fh in in_front)

        stride = max(1, min(w, h) // 40)
        points = {(x, y) for y in range(y0, y0 + h, stride) for x in range(x0, x0 + w, stride)
                  if owned(x, y)}
        best, best_score = None, None
        for x, y in points:
            # Prefer owned neighbours all round, then nearness to the centre.
            clear = sum((x + dx, y + dy) in points
                        for dx in (-2 * stride, 0, 2 * stride) for dy in (-2 * stride, 0, 2 * stride))
            distance = abs(x - (x0 + w / 2)) + abs(y - (y0 + h / 2))
            score = (clear, -distance)
            if best_score is None or score > best_score:
                best, best_score = (x, y), score
        return (best, best_score[0] - 1) if best else (None, 0)
