"""The words printed on the pictures, for the web page to show as text.

The page shows the game's words as page text, readable on a phone: the text lines the
game renders (which the game hands to the page) and the words printed on its pictures,
which only the generator knows. `table` gives out what the generator drew on each
picture, in reading order (top to bottom, then left to right), one row per line of the
picture, and whether the picture covers the whole screen with nothing see-through (what
the game drew before it is then hidden):

    {"text": ["1", "Deliver a message"], "scale": 1}   the words of one line, left to right,
                                                       at the largest lettering scale among them
    {"slot": "mission1"}                               where the game draws that text line

and the file name of the font, which the page takes from the media to show its text in the
game's own lettering. Lettering that is scenery (store signs, adverts, the HUD's key hints)
is not among a picture's words (`Canvas.text(..., words=False)`).
"""

import json

from canvas import KEY

SCREEN_SIZE = (640, 480)

FONT_FILE = "pf_ronda_seven.ttf"


def rows(canvas):
    lines = []
    for word in sorted(canvas.words, key=lambda w: (w["y"], w["x"])):
        if "slot" in word:
            lines.append({"slot": word["slot"]})
        elif lines and lines[-1].get("y") == word["y"]:
            lines[-1]["text"].append(word["text"])
            lines[-1]["scale"] = max(lines[-1]["scale"], word["scale"])
        else:
            lines.append({"y": word["y"], "text": [word["text"]], "scale": word["scale"]})
    for line in lines:
        line.pop("y", None)
    return lines


def covers_the_screen(canvas):
    return (canvas.width, canvas.height) == SCREEN_SIZE and KEY not in canvas.colours()


def table(drawn):
    """The JSON text of the table, one picture and one row a line, for pictures with words."""
    pictures = [(name, canvas) for name, canvas in drawn if canvas.words]
    out = ["{", '  "font": %s,' % json.dumps(FONT_FILE), '  "pictures": {']
    for i, (name, canvas) in enumerate(pictures):
        lines = rows(canvas)
        out.append('    %s: {"covers": %s, "rows": [' % (
            json.dumps(name), json.dumps(covers_the_screen(canvas))))
        out.extend("      %s%s" % (json.dumps(line), "," if j + 1 < len(lines) else "")
                   for j, line in enumerate(lines))
        out.append("    ]}%s" % ("," if i + 1 < len(pictures) else ""))
    out += ["  }", "}", ""]
    return "\n".join(out).encode()
