"""The words the generator gives the web page for each picture: what is drawn as words,
once, in reading order, wherever on the picture it ends up; the game's own text lines at
their places; and nothing of the scenery's lettering.

    PYTHONPATH=tools/media /usr/bin/python3 tests/media/words_check.py      (from the repo root)
"""

import json
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The generator is imported from tools/media/, which the runner puts on the path (PYTHONPATH),
# and leaves no compiled files there.
sys.dont_write_bytecode = True

import pictures  # noqa: E402
import words  # noqa: E402
from canvas import Canvas  # noqa: E402


def line(*text, scale=1):
    return {"text": list(text), "scale": scale}


def sign():
    c = Canvas(60, 20)
    c.text(2, 2, "Ride the 7!", "white", words=False)
    return c


def two_lines():
    c = Canvas(100, 100)
    c.text(0, 0, "cut", "white")
    c.text(0, 30, "kept", "white")
    return c


def logo():
    c = Canvas(60, 20)
    c.text(1, 1, "Big", "ink", 2, words=False)
    c.text(0, 0, "Big", "gold", 2)
    return c


class Rows(unittest.TestCase):
    def test_what_a_picture_gives_the_page(self):
        cases = [
            ("reading order: top to bottom, then left to right",
             lambda c: (c.text(200, 40, "right", "white"), c.text(10, 90, "below", "white"),
                        c.text(10, 40, "left", "white")),
             [line("left", "right"), line("below")]),
            ("a shadow is no second word",
             lambda c: c.text(10, 10, "Press A", "white", 2, shadow="ink"),
             [line("Press A", scale=2)]),
            ("a sentence over two lines is one",
             lambda c: c.sentence_centred(100, 10, ["Get ready...", "now!"], "ink", 11),
             [line("Get ready... now!")]),
            ("the game's text line, at its place",
             lambda c: (c.text(10, 10, "1", "white"), c.slot(10, 24, "mission1"),
                        c.text(10, 40, "Press 1", "white")),
             [line("1"), {"slot": "mission1"}, line("Press 1")]),
            ("a pasted picture brings its words, at its place",
             lambda c: (c.text(0, 50, "under", "white"), c.paste(logo(), 30, 5)),
             [line("Big", scale=2), line("under")]),
            ("scenery and mirrored lettering are no words",
             lambda c: (c.paste(sign(), 0, 0), c.paste(logo().mirrored(), 0, 30)),
             []),
            ("a crop keeps the words that start inside it",
             lambda c: c.paste(two_lines().crop(0, 20, 100, 40), 0, 0),
             [line("kept")]),
        ]
        for what, draw, want in cases:
            with self.subTest(what):
                c = Canvas(320, 120)
                draw(c)
                self.assertEqual(words.rows(c), want)


class Table(unittest.TestCase):
    def test_the_pictures_a_player_reads_and_only_those(self):
        table = json.loads(words.table(pictures.all_pictures()))
        self.assertEqual(set(table["pictures"]), {
            "titlescreen.bmp", "signcredits.bmp", "mail.bmp", "subwaystation.bmp",
            "missioncomplete.bmp", "randenc.bmp", "randenc2.bmp", "randenc3.bmp", "gameover.bmp"})
        # The page takes the font from the media by this name: the game's own font.
        with open(os.path.join(ROOT, "src", "globals.h"), encoding="utf-8") as f:
            game_font = re.search(r'FONT_FILE = "media/([^"]+)"', f.read()).group(1)
        self.assertEqual(table["font"], game_font)
        drawn = table["pictures"]
        slots = {row["slot"] for picture in drawn.values() for row in picture["rows"]
                 if "slot" in row}
        self.assertEqual(slots, {"mission1", "mission2", "mission3", "encounter", "message1",
                                 "message2"})
        self.assertIn(line("PRESS A NOW!", scale=4), drawn["randenc2.bmp"]["rows"])
        # What the game drew before a whole screen of its own is hidden; a card hides nothing.
        self.assertEqual({name for name, picture in drawn.items() if picture["covers"]},
                         {"titlescreen.bmp", "signcredits.bmp", "mail.bmp", "subwaystation.bmp",
                          "gameover.bmp"})


if __name__ == "__main__":
    unittest.main()
