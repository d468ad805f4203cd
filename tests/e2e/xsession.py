"""A virtual X display with the game running in it, driven the way a player drives it.

Xvfb picks a free display number for each session, so that sessions can run side by side.
Keys are real key events from xdotool; screenshots and the window-close request go through a
short X client of our own (python3-xlib): the window search and the close request are
scripts/xwindow.py's, which the fresh-machine check uses too. A session may run a window
manager (openbox), without which no window can go fullscreen.

Every wait is for a condition, with a deadline far beyond what an idle machine needs: ctest runs
these sessions side by side with the other tests, on two cores shared with other builds.
"""

import os
import select
import subprocess
import tempfile
import time

from PIL import Image
from Xlib import X, display

# scripts/ is on the path the runner sets (PYTHONPATH: ctest's tests, the package check).
from xwindow import NoWindow, request_close, wait_for_window

WAIT_SECONDS = 60
# The game's screen, which its window shows at scale 1.
SCREEN_WIDTH, SCREEN_HEIGHT = 640, 480
SCREEN = (SCREEN_WIDTH, SCREEN_HEIGHT)


class Failure(Exception):
    pass


def wait_until(what, check, seconds=WAIT_SECONDS):
    """Polls `check` until it gives a true value, which it returns; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (seconds, what))
        time.sleep(0.05)


def run_case(case, check, *args):
    """Runs one named case of a script; its exit code: 0 passed, 1 failed."""
    try:
        check(*args)
    except Failure as failure:
        print("%s: FAILED: %s" % (case, failure))
        return 1
    print("%s: passed" % case)
    return 0


def bmp_pixels(path):
    """The picture of a BMP as (width, height, RGB bytes)."""
    with Image.open(path) as image:
        rgb = image.convert("RGB")
        return rgb.width, rgb.height, rgb.tobytes()


class XSession:
    def __init__(self, screen="1024x768", window_manager=False):
        self.screen = screen
        self.window_manager = window_manager
        self.xvfb = None
        self.wm = None
        self.game = None
        self.display = None
        self.window = None
        self.output_dir = tempfile.TemporaryDirectory(prefix="quorvane-e2e-")

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as numbers:
                ready, _, _ = select.select([numbers], [], [], WAIT_SECONDS)
                number = numbers.readline().strip() if ready else ""
            if not number:
                raise Failure("Xvfb did not start")
            self.name = ":" + number
            self.display = display.Display(self.name)
            if self.window_manager:
                self.start_window_manager()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.display is not None:
            self.display.close()
        for process in (self.game, self.wm, self.xvfb):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        self.output_dir.cleanup()

    def start_window_manager(self):
        self.wm = subprocess.Popen(["openbox"], env={**os.environ, "DISPLAY": self.name},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   stdin=subprocess.DEVNULL)
        # A window mapped while openbox is still starting, even after it has named itself on
        # the root window, may never be mapped, and SDL waits for the map for ever. The manager
        # is ready once it has put a window of ours into a frame of its own.
        root = self.display.screen().root
        probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        probe.map()
        self.display.flush()
        wait_until("the window manager", lambda: probe.query_tree().parent != root)
        probe.destroy()
        self.display.flush()

    # The game

    def start_game(self, binary, cwd, env_extra=None):
        """Starts the game as a player would, in `cwd` (where it looks for media/)."""
        env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
        env["DISPLAY"] = self.name
        env.update(env_extra or {})
        self.stdout_path = os.path.join(self.output_dir.name, "stdout")
        self.stderr_path = os.path.join(self.output_dir.name, "stderr")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.game = subprocess.Popen([binary], cwd=cwd, env=env, stdout=out, stderr=err,
                                         stdin=subprocess.DEVNULL)

    def exit_code(self, seconds=WAIT_SECONDS):
        try:
            return self.game.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %d s" % seconds)

    def printed(self):
        """What the game wrote to stdout and stderr."""
        with open(self.stdout_path, "rb") as out, open(self.stderr_path, "rb") as err:
            return out.read() + err.read()

    def wait_for_window(self, title):
        try:
            self.window = wait_for_window(self.display, title, WAIT_SECONDS,
                                          lambda: self.game.poll() is None)
        except NoWindow as reason:
            if self.game.poll() is not None:
                raise Failure("the game ended with code %d before its window showed"
                              % self.game.returncode)
            raise Failure(str(reason))
        return self.window

    # Input

    def focus(self):
        self.xdotool("windowfocus", "--sync", str(self.window.id))

    def key_down(self, key):
        self.xdotool("keydown", key)

    def key_up(self, key):
        self.xdotool("keyup", key)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True, env={**os.environ, "DISPLAY": self.name},
                       timeout=WAIT_SECONDS)

    def request_close(self):
        """What a window manager sends when the player clicks the close button."""
        request_close(self.display, self.window)

    # Output

    def screenshot(self):
        """The window's picture as RGB bytes."""
        return rgb_image(self.window)

    def screen_shot(self):
        """What the whole screen shows, as RGB bytes."""
        return rgb_image(self.display.screen().root)

    def window_box(self):
        """Where the window lies on the screen: (x, y, width, height)."""
        geometry = self.window.get_geometry()
        at = self.window.translate_coords(self.display.screen().root, 0, 0)
        return (-at.x, -at.y, geometry.width, geometry.height)

    def pointer_hidden(self):
        """Whether the mouse pointer shows nothing: every pixel of its picture see-through."""
        self.display.xfixes_query_version()
        cursor = self.display.xfixes_get_cursor_image(self.display.screen().root)
        return all(pixel >> 24 == 0 for pixel in cursor.cursor_image)


def rgb_image(drawable):
    geometry = drawable.get_geometry()
    image = drawable.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    # 24-bit visuals come as 32-bit little-endian pixels: blue, green, red, unused.
    raw = image.data
    rgb = bytearray(geometry.width * geometry.height * 3)
    rgb[0::3] = raw[2::4]
    rgb[1::3] = raw[1::4]
    rgb[2::3] = raw[0::4]
    return bytes(rgb)


def region_matches(shot, picture, box, at=(0, 0), screen_width=SCREEN_WIDTH):
    """Whether the screenshot shows `picture` (width, height, RGB bytes) drawn at `at`, in the
    part `box` = (x, y, w, h) of the picture; magenta pixels are see-through and not compared."""
    width, _, pixels = picture
    x0, y0, w, h = box
    for y in range(y0, y0 + h):
        row = pixels[(y * width + x0) * 3:(y * width + x0 + w) * 3]
        start = ((y + at[1]) * screen_width + x0 + at[0]) * 3
        shown = shot[start:start + w * 3]
        if row == shown:
            continue
        for x in range(0, w * 3, 3):
            if row[x:x + 3] != b"\xff\x00\xff" and row[x:x + 3] != shown[x:x + 3]:
                return False
    return True


def scaled_picture(path, scale):
    """The RGB bytes of the BMP at `path` enlarged `scale` times, every pixel a square."""
    with Image.open(path) as picture:
        rgb = picture.convert("RGB")
        return rgb.resize((rgb.width * scale, rgb.height * scale), Image.NEAREST).tobytes()


def fullscreen_picture(path, screen_size):
    """What a screen of `screen_size` shows of the game's picture, the BMP at `path`, in
    fullscreen: the picture as high as the screen, in its own shape and in the middle, black
    beside it. The screen is a whole number of times the picture's height, so every pixel is a
    square of whole pixels."""
    width, height = screen_size
    scale = height // SCREEN_HEIGHT
    if height % SCREEN_HEIGHT or width < SCREEN_WIDTH * scale:
        raise ValueError("no screen for a fullscreen picture of whole pixels: %r" % (screen_size,))
    screen = Image.new("RGB", screen_size)
    enlarged = Image.frombytes("RGB", (SCREEN_WIDTH * scale, height), scaled_picture(path, scale))
    screen.paste(enlarged, ((width - SCREEN_WIDTH * scale) // 2, 0))
    return screen.tobytes()


def whole(picture):
    return (0, 0, picture[0], picture[1])


def band(shot, top, bottom, screen_width=SCREEN_WIDTH):
    return shot[top * screen_width * 3:bottom * screen_width * 3]
