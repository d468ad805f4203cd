"""The launcher's game in a Wayland session, on SDL's Wayland driver.

    PYTHONPATH=scripts /usr/bin/python3 tests/e2e/wayland_session.py LAUNCHER HELPER   (from the repo root)

The compositor is sway with its headless back end and software rendering (pixman), with no X
server in the session, so the game and the window-scale helper can only be Wayland clients.
On each output size of window_scale.py's launcher table (1920 x 1080, then 1024 x 768):
  - the helper answers the scale that fits the output, and the launcher's game shows a
    Wayland (xdg-shell) window of that scale's size, by the compositor's tree;
  - on the first, F11 puts the window into fullscreen over the whole output and F11 again
    takes it back, by the compositor's tree;
  - the compositor's close (`swaymsg '[title=Quorvane] kill'`) ends the game with exit code 0
    and nothing printed.

sway refuses to run as root: run by root, as CI is, the compositor runs as `nobody` in a
runtime folder of its own, which root's game reaches by the socket's full path.
"""

import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

from window_scale import LAUNCHER_SCALES, TITLE, player_environment, run_helper
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, WAIT_SECONDS, Failure, run_case, wait_until

UNPRIVILEGED_USER = "nobody"
# wl_seat's capability bit of a keyboard.
SEAT_KEYBOARD = 2
# An hour: the keyboard stays for the whole session and is ended with it.
KEYBOARD_MILLISECONDS = 3600 * 1000


class WaylandSession:
    """sway on a headless output, a keyboard on its seat, and the game as a player starts it."""

    def __init__(self):
        self.sway = None
        self.keyboard = None
        self.game = None
        self.runtime = tempfile.mkdtemp(prefix="quorvane-wayland-")
        self.game_runtime = tempfile.mkdtemp(prefix="quorvane-wayland-game-")

    def __enter__(self):
        try:
            self.start_sway()
            self.plug_keyboard()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in (self.game, self.keyboard, self.sway):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        shutil.rmtree(self.game_runtime, ignore_errors=True)

    def start_sway(self):
        config = os.path.join(self.runtime, "config")
        with open(config, "w") as out:
            # No X server: a client that cannot speak Wayland has nowhere to show.
            out.write("xwayland disable\n")
        self.log_path = os.path.join(self.runtime, "sway.log")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
               "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
               "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        command = ["sway", "--config", config]
        if os.geteuid() == 0:
            user = pwd.getpwnam(UNPRIVILEGED_USER)
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            command = ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
                       "--clear-groups", *command]
        with open(self.log_path, "wb") as log:
            self.sway = subprocess.Popen(command, env=env, stdout=log, stderr=log,
                                         stdin=subprocess.DEVNULL)
        self.wayland_display = self.wait_for_socket("wayland-")
        self.swaysock = self.wait_for_socket("sway-ipc.")

    def wait_for_socket(self, prefix):
        def socket():
            if self.sway.poll() is not None:
                raise Failure("sway ended with code %d: %s" % (self.sway.returncode,
                                                              self.sway_log()))
            for name in os.listdir(self.runtime):
                if name.startswith(prefix) and not name.endswith(".lock"):
                    return os.path.join(self.runtime, name)
            return None
        return wait_until("sway's socket %s*" % prefix, socket)

    def sway_log(self):
        with open(self.log_path, "rb") as log:
            return log.read()[-600:].decode(errors="replace")

    def client_environment(self):
        """A player's environment in this session: the compositor's socket, a runtime folder
        of the player's own, SDL's Wayland driver. The compositor draws in software and names
        no graphics device, and so is Mesa told from the start: the Mesa of Debian testing
        otherwise looks for a device's driver and complains on the game's stderr before it
        draws in software all the same."""
        return player_environment(WAYLAND_DISPLAY=self.wayland_display,
                                  XDG_RUNTIME_DIR=self.game_runtime, SDL_VIDEODRIVER="wayland",
                                  LIBGL_ALWAYS_SOFTWARE="1")

    def plug_keyboard(self):
        # A desktop's seat has a keyboard all along. A virtual keyboard that lives only for
        # one key press is gone before the game has bound it, and the key reaches nobody; keys
        # typed through a second one reach the game once it has bound this one.
        self.keyboard = subprocess.Popen(["wtype", "-s", str(KEYBOARD_MILLISECONDS)],
                                         env=self.client_environment(),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         stdin=subprocess.DEVNULL)
        wait_until("a keyboard on sway's seat",
                   lambda: any(seat["capabilities"] & SEAT_KEYBOARD
                               for seat in self.swaymsg("get_seats")))

    def swaymsg(self, message_type, *command):
        done = subprocess.run(["swaymsg", "--raw", "-t", message_type, *command],
                              env={**os.environ, "SWAYSOCK": self.swaysock},
                              capture_output=True, timeout=WAIT_SECONDS)
        if done.returncode != 0:
            raise Failure("swaymsg -t %s %s failed: %r" % (message_type, " ".join(command),
                                                          (done.stdout + done.stderr)[:300]))
        return json.loads(done.stdout)

    def set_output_size(self, size):
        self.swaymsg("command", "output * mode %dx%d" % size)
        wait_until("a %d x %d output" % size,
                   lambda: [(o["rect"]["width"], o["rect"]["height"])
                            for o in self.swaymsg("get_outputs")] == [size])

    def type_key(self, key):
        subprocess.run(["wtype", "-k", key], env=self.client_environment(), check=True,
                       timeout=WAIT_SECONDS)

    # The game

    def start_game(self, launcher):
        self.stdout_path = os.path.join(self.game_runtime, "stdout")
        self.stderr_path = os.path.join(self.game_runtime, "stderr")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            # The launcher finds the game and its data from where it lies, not from here.
            self.game = subprocess.Popen([launcher], cwd="/", env=self.client_environment(),
                                         stdout=out, stderr=err, stdin=subprocess.DEVNULL)

    def game_window(self):
        """The game's window in the compositor's tree, or None."""
        def find(node):
            if node.get("name") == TITLE and node.get("pid") == self.game.pid:
                return node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = find(child)
                if found is not None:
                    return found
            return None
        if self.game.poll() is not None:
            raise Failure("the game ended with code %d: %r"
                          % (self.game.returncode, self.printed()[:300]))
        return find(self.swaymsg("get_tree"))

    def wait_for_window(self, what, check):
        """Waits until the game's window satisfies `check`; fails with what the tree shows."""
        def matching():
            window = self.game_window()
            return window if window is not None and check(window) else None
        try:
            return wait_until(what, matching)
        except Failure as failure:
            if self.game.poll() is not None:
                raise
            raise Failure("%s; the tree shows %s" % (failure, describe(self.game_window())))

    def close_by_compositor(self):
        self.swaymsg("command", "[title=%s] kill" % TITLE)
        try:
            code = self.game.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %d s of the compositor's close"
                          % WAIT_SECONDS)
        if code != 0 or self.printed():
            raise Failure("the compositor's close ended the game with %d, printed %r"
                          % (code, self.printed()[:300]))

    def printed(self):
        with open(self.stdout_path, "rb") as out, open(self.stderr_path, "rb") as err:
            return out.read() + err.read()


def size(rect):
    return (rect["width"], rect["height"])


def describe(window):
    if window is None:
        return "no window of the game's"
    return "a %s window, its own size %d x %d, fullscreen mode %d, in %d x %d" % (
        window.get("shell"), *size(window["geometry"]), window["fullscreen_mode"],
        *size(window["rect"]))


def wayland_session(launcher, helper):
    with WaylandSession() as session:
        for screen, scale in LAUNCHER_SCALES:
            output = tuple(int(n) for n in screen.split("x"))
            window = (SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale)
            session.set_output_size(output)
            answer = run_helper(helper, session.client_environment())
            if answer != b"%d\n" % scale:
                raise Failure("on a %s output the helper printed %r, not %d"
                              % (screen, answer, scale))
            session.start_game(launcher)
            session.wait_for_window(
                "a %d x %d Wayland window on a %s output" % (*window, screen),
                lambda w: w["shell"] == "xdg_shell" and size(w["geometry"]) == window)
            if screen == LAUNCHER_SCALES[0][0]:
                session.type_key("F11")
                session.wait_for_window(
                    "the window in fullscreen over the %s output" % screen,
                    lambda w: w["fullscreen_mode"] == 1 and size(w["rect"]) == output)
                session.type_key("F11")
                session.wait_for_window(
                    "the %d x %d window back from fullscreen" % window,
                    lambda w: w["fullscreen_mode"] == 0 and size(w["geometry"]) == window)
            session.close_by_compositor()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    return run_case("wayland_session", wayland_session, os.path.abspath(sys.argv[1]),
                    os.path.abspath(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
