"""The built game in a real X window, driven with real key events, as a player meets it.

    PYTHONPATH=scripts /usr/bin/python3 tests/e2e/player_runs.py CASE GAME_BINARY FLIP_LOG_LIBRARY PAD_LIBRARY
                                                            (from the repo root)

FLIP_LOG_LIBRARY is tests/e2e/flipLog.cpp built, which the runs that count the game's drawn
frames preload into it; PAD_LIBRARY is tests/e2e/virtualPad.cpp built, which plugs a virtual
game controller into the game.

CASE:
  play_session      the window, the title and credits screens, starting play, a walk along
                    the street, and the window's close button
  money_runs_out    the money spent on skipping errands, the game-over screen, and the game
                    ending by itself with exit code 0 once that screen has been drawn 301 times
  missing_backdrop  with media/bg.bmp gone the game still starts, plays and closes
  missing_font      with the font gone the game ends at once with exit code 1
  controller        the game started directly with a controller there: its bottom face button
                    starts play, its d-pad walks, and pulling it out mid-walk lets go
  fullscreen        under a window manager, F11 and Alt+Enter switch the game started
                    directly to fullscreen (the picture enlarged in its own shape with whole
                    square pixels, black bars beside it, no mouse pointer) and back to its
                    window of before; a held F11 switches once
"""

import collections
import os
import shutil
import sys
import tempfile
import time

from PIL import Image

from xsession import (SCREEN, Failure, XSession, band, bmp_pixels, fullscreen_picture,
                      region_matches, run_case, scaled_picture, wait_until, whole)

# What the build made: the game, the library that logs its frames and the virtual controller.
Build = collections.namedtuple("Build", "game flip_log virtual_pad")

TITLE = "Quorvane"
# The rows the buildings take, and where the player stands idle facing right.
STREET_TOP, STREET_BOTTOM = 78, 308
IDLE_RIGHT_AT = (312, 235)
# The rows of the mail view above its first errand line and of the game-over screen above its
# summary: nothing but the picture is drawn there.
MAIL_TOP_ROWS = 59
GAMEOVER_TOP_ROWS = 100
# From the frame in which the money runs out to the one that quits.
GAMEOVER_FRAMES = 301
# The top rows of a frame that flipLog.cpp hashes; on the game-over screen they show nothing
# but its picture.
HASHED_ROWS = 100
# SDL2's numbers of a game controller's bottom face button and d-pad right.
PAD_BOTTOM_BUTTON = 0
PAD_DPAD_RIGHT = 14
# A screen three times 480 high: in fullscreen the picture is three times its size, with bars
# of 240 px beside it. The launchers' window scale on it is 2.
FULLSCREEN_SCREEN = (2400, 1440)
WINDOW_SCALE = 2


def pictures(media):
    return {name: bmp_pixels(os.path.join(media, name + ".bmp"))
            for name in ("titlescreen", "signcredits", "playerIdle", "mail", "gameover")}


def shows(session, picture, at=(0, 0)):
    return region_matches(session.screenshot(), picture, whole(picture), at)


def shows_top_rows(session, picture, rows):
    return region_matches(session.screenshot(), picture, (0, 0, picture[0], rows))


def open_window(session, pics):
    window = session.wait_for_window(TITLE)
    geometry = window.get_geometry()
    if (geometry.width, geometry.height) != SCREEN:
        raise Failure("the window is %d x %d" % (geometry.width, geometry.height))
    wait_until("the title screen", lambda: shows(session, pics["titlescreen"]))
    session.focus()


def hold_until(session, key, what, check):
    """Holds `key` down until the screen shows `what`: a held key, as the game reads it."""
    session.key_down(key)
    try:
        wait_until(what, check)
    finally:
        session.key_up(key)


def tap_until(session, key, what, check, tries=5):
    """Presses `key` for a few frames, as often as it takes for the screen to show `what`: for
    a key that toggles, which a hold of ten frames would toggle back. A press too short for the
    game to see is pressed again."""
    for _ in range(tries):
        session.key_down(key)
        time.sleep(0.1)
        session.key_up(key)
        try:
            return wait_until(what, check, seconds=5)
        except Failure:
            pass
    raise Failure("%d presses of %s did not bring %s" % (tries, key, what))


def top_rows_hash(picture):
    """The hash flipLog.cpp writes for a frame whose top rows show `picture`."""
    width, _, pixels = picture
    value = 2166136261
    for byte in pixels[:width * HASHED_ROWS * 3]:
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return "%08x" % value


def standing_in_the_middle(session, pics):
    return shows(session, pics["playerIdle"], IDLE_RIGHT_AT)


def street_band(session):
    return band(session.screenshot(), STREET_TOP, STREET_BOTTOM)


def walk_right(session, pics):
    """The street scrolls under the player, who stays in the middle of the screen."""
    wait_until("the player standing in the middle", lambda: standing_in_the_middle(session, pics))
    before = street_band(session)
    hold_until(session, "Right", "the street scrolling", lambda: street_band(session) != before)
    # A passer-by may stop the player on the way; the player stands again once it is over.
    wait_until("the player standing in the middle after the walk",
               lambda: standing_in_the_middle(session, pics))


def close_and_expect_clean_exit(session):
    session.request_close()
    code = session.exit_code()
    if code != 0:
        raise Failure("closing the window ended the game with code %d" % code)
    if session.printed():
        raise Failure("the game printed %r" % session.printed()[:300])


def to_the_street(session, pics):
    """A held from the title or the credits until the street shows the player standing."""
    hold_until(session, "a", "the street", lambda: standing_in_the_middle(session, pics))


def play_to_the_street(session, pics, case, through_credits=False):
    """The window opened, the day started (from the credits when `through_credits`), a walk
    along the street and a clean close; a step that fails keeps a screenshot for `case`."""
    try:
        open_window(session, pics)
        if through_credits:
            hold_until(session, "Up", "the credits screen",
                       lambda: shows(session, pics["signcredits"]))
        to_the_street(session, pics)
        walk_right(session, pics)
    except Failure:
        keep_screenshot(session, case)
        raise
    close_and_expect_clean_exit(session)


def play_session(build, repo):
    pics = pictures(os.path.join(repo, "media"))
    with XSession() as session:
        session.start_game(build.game, repo)
        play_to_the_street(session, pics, "play_session", through_credits=True)


def money_runs_out(build, repo):
    pics = pictures(os.path.join(repo, "media"))
    with tempfile.TemporaryDirectory(prefix="quorvane-flips-") as scratch, \
            XSession() as session:
        flips = os.path.join(scratch, "flips")
        session.start_game(build.game, repo, {"LD_PRELOAD": build.flip_log,
                                              "QUORVANE_FLIP_LOG": flips})
        try:
            open_window(session, pics)
            to_the_street(session, pics)
            tap_until(session, "Up", "the mail view",
                      lambda: shows_top_rows(session, pics["mail"], MAIL_TOP_ROWS))
            # Each skip costs a dollar; the twentieth takes the last of the 20.
            hold_until(session, "1", "the game-over screen",
                       lambda: shows_top_rows(session, pics["gameover"], GAMEOVER_TOP_ROWS))
        except Failure:
            keep_screenshot(session, "money_runs_out")
            raise
        # Left alone from here on.
        code = session.exit_code()
        if code != 0:
            raise Failure("after the game-over screen the game ended with code %d" % code)
        if session.printed():
            raise Failure("the game printed %r" % session.printed()[:300])
        with open(flips) as log:
            frames = log.read().split()
        game_over = top_rows_hash(pics["gameover"])
        shown = frames.count(game_over)
        if shown != GAMEOVER_FRAMES or frames[len(frames) - shown:] != [game_over] * shown:
            raise Failure("of the %d frames drawn, %d showed the game-over screen, not the last %d"
                          % (len(frames), shown, GAMEOVER_FRAMES))


def without_player_settings():
    """This process's environment without sdl12-compat's settings, as a player who set nothing
    for it has, for the games this run starts."""
    for name in [k for k in os.environ if k.startswith("SDL12COMPAT_")]:
        del os.environ[name]


class Pad:
    """The controller that virtualPad.cpp plugs into the game, played through its file."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def send(self, *lines):
        with open(self.path, "a") as pad:
            pad.write("".join(line + "\n" for line in lines))

    def hold_until(self, button, what, check):
        self.send("press %d" % button)
        try:
            wait_until(what, check)
        finally:
            self.send("release %d" % button)


def controller(build, repo):
    pics = pictures(os.path.join(repo, "media"))
    without_player_settings()
    with tempfile.TemporaryDirectory(prefix="quorvane-pad-") as scratch, XSession() as session:
        pad = Pad(os.path.join(scratch, "pad"))
        session.start_game(build.game, repo, {"LD_PRELOAD": build.virtual_pad,
                                              "QUORVANE_PAD": pad.path})
        try:
            open_window(session, pics)
            pad.hold_until(PAD_BOTTOM_BUTTON, "the street",
                           lambda: standing_in_the_middle(session, pics))
            before = street_band(session)
            pad.send("press %d" % PAD_DPAD_RIGHT)
            wait_until("the street scrolling", lambda: street_band(session) != before)
            pad.send("unplug")
            wait_until("the player standing still once the controller is out",
                       lambda: standing_in_the_middle(session, pics))
        except Failure:
            keep_screenshot(session, "controller")
            raise
        close_and_expect_clean_exit(session)


def fullscreen(build, repo):
    title = os.path.join(repo, "media", "titlescreen.bmp")
    in_fullscreen = fullscreen_picture(title, FULLSCREEN_SCREEN)
    in_window = scaled_picture(title, WINDOW_SCALE)
    without_player_settings()
    with XSession("%dx%d" % FULLSCREEN_SCREEN, window_manager=True) as session:
        # Started directly with the window scale a launcher takes on this screen, and no other
        # setting: the game itself asks for sharp pixels.
        session.start_game(build.game, repo,
                           {"SDL12COMPAT_WINDOW_SCALING": str(WINDOW_SCALE)})

        def covers_the_screen():
            return session.window_box() == (0, 0) + FULLSCREEN_SCREEN and \
                session.screen_shot() == in_fullscreen

        def back_in_its_window():
            return session.window_box()[2:] == (SCREEN[0] * WINDOW_SCALE,
                                                SCREEN[1] * WINDOW_SCALE) and \
                session.screenshot() == in_window

        try:
            session.wait_for_window(TITLE)
            wait_until("the title in its window", back_in_its_window)
            session.focus()
            for keys in ("F11", "alt+Return"):
                session.xdotool("key", keys)
                wait_until("the title in fullscreen after %s" % keys, covers_the_screen)
                if not session.pointer_hidden():
                    raise Failure("the mouse pointer shows in fullscreen")
                session.xdotool("key", keys)
                wait_until("the window of before after %s again" % keys, back_in_its_window)
            session.key_down("F11")
            try:
                wait_until("fullscreen while F11 is held", covers_the_screen)
                # Some 45 frames, and the X server's key repeat, with F11 held.
                time.sleep(1.5)
                if not covers_the_screen():
                    raise Failure("a held F11 switched more than once")
            finally:
                session.key_up("F11")
        except Failure:
            keep_screenshot(session, "fullscreen")
            raise
        close_and_expect_clean_exit(session)


def media_copy_without(repo, missing):
    """A scratch folder holding a copy of media/ without the file `missing`."""
    scratch = tempfile.TemporaryDirectory(prefix="quorvane-media-")
    shutil.copytree(os.path.join(repo, "media"), os.path.join(scratch.name, "media"),
                    ignore=lambda folder, names: [missing] if missing in names else [])
    if os.path.exists(os.path.join(scratch.name, "media", missing)):
        raise Failure("could not leave out " + missing)
    return scratch


def missing_backdrop(build, repo):
    pics = pictures(os.path.join(repo, "media"))
    with media_copy_without(repo, "bg.bmp") as run_dir, XSession() as session:
        session.start_game(build.game, run_dir)
        play_to_the_street(session, pics, "missing_backdrop")


def missing_font(build, repo):
    with media_copy_without(repo, "pf_ronda_seven.ttf") as run_dir, XSession() as session:
        session.start_game(build.game, run_dir)
        code = session.exit_code()
        if code != 1:
            raise Failure("without the font the game ended with code %d" % code)
        if session.printed():
            raise Failure("the game printed %r" % session.printed()[:300])


def keep_screenshot(session, case):
    """Saves what the window showed when a check failed, in a file of this run's own, for
    whoever reads the failure."""
    if session.window is None:
        return
    handle, path = tempfile.mkstemp(prefix="quorvane-e2e-%s-" % case, suffix=".png")
    width, height = session.window_box()[2:]
    with os.fdopen(handle, "wb") as out:
        Image.frombytes("RGB", (width, height), session.screenshot()).save(out, "PNG")
    print("the window at the failure: " + path)


CASES = {"play_session": play_session, "money_runs_out": money_runs_out,
         "missing_backdrop": missing_backdrop, "missing_font": missing_font,
         "controller": controller, "fullscreen": fullscreen}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        print(__doc__)
        return 2
    case = sys.argv[1]
    build = Build(*(os.path.abspath(path) for path in sys.argv[2:]))
    return run_case(case, CASES[case], build, os.getcwd())


if __name__ == "__main__":
    sys.exit(main())
