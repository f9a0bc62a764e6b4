"""An X server of its own (Xvfb) with the quiz in it, driven by real X input (xdotool) and seen
through screenshots (ImageMagick's import)."""

import os
import subprocess
import time


class Screenshot:
    """An RGB picture of the window, as a person would see it."""

    def __init__(self, ppm, scale=1):
        magic, size, maxval, pixels = ppm.split(b"\n", 3)
        if magic != b"P6" or maxval != b"255":
            raise ValueError("not an 8-bit PPM picture")
        # Coordinates are the window's logical pixels; at a device pixel ratio above 1 each
        # covers scale x scale pixels of the picture.
        self.scale = scale
        self.full_width = int(size.split()[0])
        self.width, self.height = (int(v) // scale for v in size.split())
        self.pixels = pixels

    def pixel(self, x, y):
        i = 3 * (y * self.scale * self.full_width + x * self.scale)
        return tuple(self.pixels[i:i + 3])

    def row(self, y, x0, x1):
        start = y * self.scale * self.full_width
        return self.pixels[3 * (start + x0 * self.scale):3 * (start + x1 * self.scale)]

    def region(self, x0, y0, x1, y1):
        return b"".join(self.row(y, x0, x1) for y in range(y0, y1))


class XSession:
    def __init__(self, program, env_extra=None, screen="1280x800x24", scale=1,
                 title="^Тревиол"):
        self.scale = scale
        self.title = title
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.xvfb.kill()
            self.xvfb.wait()
            raise RuntimeError("Xvfb did not start")
        self.program = None
        self.last_input = None
        try:
            self._start(program, number, env_extra)
        except BaseException:
            self.close()
            raise

    def _start(self, program, number, env_extra):
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
        self.env.pop("QT_SCALE_FACTOR", None)
        self.env.update(env_extra or {})
        self.program = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = self._find_window()

    def _find_window(self, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.program.poll() is not None:
                raise RuntimeError("the program ended at start-up")
            found = self.xdotool("search", "--onlyvisible", "--name", self.title, check=False)
            if found.strip():
                window = found.split()[0]
                geometry = self.xdotool("getwindowgeometry", "--shell", window)
                values = dict(line.split("=") for line in geometry.split())
                # Without a window manager the window sits at the screen's origin.
                self.origin = (int(values["X"]), int(values["Y"]))
                self.size = (int(values["WIDTH"]) // self.scale,
                             int(values["HEIGHT"]) // self.scale)
                return window
            time.sleep(0.1)
        raise RuntimeError("the window did not appear")

    def xdotool(self, *args, check=True):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              check=check)
        return done.stdout

    def alive(self):
        return self.program.poll() is None

    def _import(self, crop, *options):
        """ImageMagick's import of a crop (x, y, w, h in screen pixels) of the X screen; the
        options and the output (a file, or "png:-" for the bytes) follow the crop."""
        x, y, w, h = crop
        return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                               "+repage", *options], env=self.env, capture_output=True,
                              check=True).stdout

    def _whole_window(self):
        return (*self.origin, self.size[0] * self.scale, self.size[1] * self.scale)

    def screenshot(self):
        return Screenshot(self._import(self._whole_window(), "-depth", "8", "ppm:-"), self.scale)

    def png_of(self, x, y, w, h, scale=1):
        """A crop of the window as PNG bytes, enlarged for OCR."""
        ox, oy = self.origin
        x, y, w, h = (v * self.scale for v in (x, y, w, h))
        resize = ["-resize", f"{scale * 100}%"] if scale != 1 else []
        return self._import((ox + x, oy + y, w, h), *resize, "png:-")

    def save_png(self, path):
        self._import(self._whole_window(), path)

    def _point(self, x, y):
        return str(self.origin[0] + x * self.scale), str(self.origin[1] + y * self.scale)

    def _input(self, *args):
        """Sends a click or a key; remembers when (time.monotonic() before and after), so that
        the test can set the program's clock against its own."""
        before = time.monotonic()
        self.xdotool(*args)
        self.last_input = (before, time.monotonic())

    def move(self, x, y):
        self.xdotool("mousemove", *self._point(x, y))

    def click(self, x, y):
        # No pause after the click (xdotool's default is 100 ms): its moment is then known to
        # a few milliseconds.
        self._input("mousemove", *self._point(x, y), "click", "--delay", "0", "1")

    def double_click(self, x, y, delay_ms=80):
        """Two clicks at one spot, well within the X server's double-click time."""
        self._input("mousemove", *self._point(x, y), "click", "--repeat", "2", "--delay",
                    str(delay_ms), "1")

    def chord_click(self, x, y):
        """A left click with a right click inside it, at one spot: left down, right down,
        right up, left up."""
        self._input("mousemove", *self._point(x, y), "mousedown", "1", "mousedown", "3",
                    "mouseup", "3", "mouseup", "1")

    def press_button(self, button=1):
        """Presses a mouse button where the pointer is, and keeps it down."""
        self._input("mousedown", str(button))

    def release_button(self, button=1):
        self._input("mouseup", str(button))

    def press_key(self, key):
        self._input("key", key)

    def hold_key(self, key, seconds):
        """Keeps a key down for `seconds`; past the X server's auto-repeat delay (0.66 s
        unless set otherwise) the key repeats as a held key of a keyboard does."""
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self._input("keyup", key)

    def press_enter(self):
        self.press_key("Return")

    def run_chain(self, commands):
        """Many xdotool commands in one process, for a storm of events."""
        self.xdotool(*commands)

    def close(self):
        for process in (self.program, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
