"""The README's pictures of the game, under docs/screenshots/, and the check that the committed
ones are what a fresh run makes (`make screenshots` writes them all).

    screenshots.py game GAME_TOOL            title, street, errands and battle (SDL_VIDEODRIVER=dummy)
    screenshots.py phone SITE DRIVER         the web page on a phone in portrait
    screenshots.py check-game GAME_TOOL      exit 1 when a committed picture differs from a fresh run
    screenshots.py check-phone SITE DRIVER   the same for the phone picture; exit 77 without Chromium

from the repo root. GAME_TOOL is tools/screenshots/gameScreens.cpp built; SITE the web build's
site folder and DRIVER the browser test's driver folder (tests/web/install-driver.sh).

The game's pictures are judged by their decoded pixels, not their bytes. The phone picture is
judged by the game's own 640 x 480 pixels and the boxes of the viewport, the game and the touch
buttons (their rows told from the topmost button), which the picture carries in its PNG text
(quorvane-layout): the page's own text is drawn in the system's fonts, which differ between
Debian releases, so the rest of the picture is not compared. A change to the page fails the
check until the picture is made again (`make screenshots-phone`).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, PngImagePlugin

FOLDER = os.path.join("docs", "screenshots")
GAME_PICTURES = ["title", "street", "errands", "battle"]
PHONE = "phone"
QUORVANE_LAYOUT = "quorvane-layout"
PHONE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "phone.js")
# What phone.js ends with where there is no Chromium to run (ctest's SKIP_RETURN_CODE).
SKIPPED = 77


class Skipped(Exception):
    pass


def committed(name):
    return os.path.join(FOLDER, name + ".png")


def fresh_game_pictures(tool, work):
    subprocess.run([tool, work], check=True)
    return {name: Image.open(os.path.join(work, name + ".bmp")).convert("RGB")
            for name in GAME_PICTURES}


def fresh_phone(site, driver, work):
    """The phone picture and the layout it was taken in."""
    picture = os.path.join(work, PHONE + ".png")
    layout = os.path.join(work, PHONE + ".json")
    run = subprocess.run(["node", PHONE_SCRIPT, "--site", site, "--driver", driver, "--out",
                          picture, "--layout", layout])
    if run.returncode == SKIPPED:
        raise Skipped()
    if run.returncode != 0:
        raise subprocess.CalledProcessError(run.returncode, run.args)
    with open(layout, encoding="utf-8") as f:
        return Image.open(picture).convert("RGB"), json.load(f)


def save(picture, name, text=None):
    info = PngImagePlugin.PngInfo()
    for key, value in (text or {}).items():
        info.add_text(key, value)
    os.makedirs(FOLDER, exist_ok=True)
    picture.save(committed(name), optimize=True, pnginfo=info)


def first_difference(got, want):
    """None when the two pictures are alike, else what differs first."""
    if got.size != want.size:
        return "is %d x %d, not %d x %d" % (got.size + want.size)
    a, b = got.tobytes(), want.tobytes()
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            x, y = (i // 3) % got.width, (i // 3) // got.width
            return "differs first at x %d, y %d: %s, a fresh run %s" % (
                x, y, tuple(a[i:i + 3]), tuple(b[i:i + 3]))
    return None


def check_game(tool, work):
    problems = []
    for name, fresh in fresh_game_pictures(tool, work).items():
        if not os.path.exists(committed(name)):
            problems.append("%s is missing" % committed(name))
            continue
        difference = first_difference(Image.open(committed(name)).convert("RGB"), fresh)
        if difference:
            problems.append("%s %s" % (committed(name), difference))
    return problems


def check_phone(site, driver, work):
    _, layout = fresh_phone(site, driver, work)
    path = committed(PHONE)
    if not os.path.exists(path):
        return ["%s is missing" % path]
    with Image.open(path) as picture:
        recorded = picture.text.get(QUORVANE_LAYOUT)
    if recorded is None:
        return ["%s carries no %s text" % (path, QUORVANE_LAYOUT)]
    recorded = json.loads(recorded)
    return ["%s: %s is %s in a fresh run, %s in the picture" % (path, key, layout.get(key),
                                                                 recorded.get(key))
            for key in sorted(set(layout) | set(recorded)) if layout.get(key) != recorded.get(key)]


def main():
    commands = {"game": 1, "phone": 2, "check-game": 1, "check-phone": 2}
    if len(sys.argv) < 2 or commands.get(sys.argv[1]) != len(sys.argv) - 2:
        print(__doc__)
        return 2
    command, args = sys.argv[1], sys.argv[2:]
    work = tempfile.mkdtemp(prefix="quorvane-screenshots-")
    try:
        if command == "game":
            for name, picture in fresh_game_pictures(args[0], work).items():
                save(picture, name)
        elif command == "phone":
            picture, layout = fresh_phone(args[0], args[1], work)
            save(picture, PHONE, {QUORVANE_LAYOUT: json.dumps(layout, sort_keys=True)})
        else:
            problems = (check_game(args[0], work) if command == "check-game"
                        else check_phone(args[0], args[1], work))
            for problem in problems:
                print(problem, file=sys.stderr)
            if problems:
                print("make screenshots makes them again", file=sys.stderr)
                return 1
            print("the committed pictures are what a fresh run makes")
    except Skipped:
        return SKIPPED
    finally:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
