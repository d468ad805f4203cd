"""Holds docs/quirks.md to the code and the tests it names:
- every test name an entry cites (`Suite.Test`, `Cases/Suite.Test/Case`, or a whole table
  `Cases/Suite.Test`) is a test of the unit-test binary or one of the named ctest tests;
- every entry's anchor (<a id="name">) is marked in src/ by a comment naming
  docs/quirks.md#name, and every such mark names an entry.

    /usr/bin/python3 tests/docs/quirks_page.py QUORVANE_TESTS [CTEST_NAME...]   (from the repo root)

QUORVANE_TESTS is the GoogleTest binary, asked for its list; CTEST_NAME are the tests
ctest runs beside it (e2e.money_runs_out, ...).
"""

import os
import re
import subprocess
import sys

PAGE = os.path.join("docs", "quirks.md")
CODE = "src"
# Outside the entries (the page's introduction) names stand for the form, not a test.
FIRST_ENTRY_SECTION = re.compile(r"^## ", re.M)
TEST_NAME = re.compile(r"`([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)?\.[A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)?)`")
ANCHOR = re.compile(r'<a id="([a-z0-9-]+)"></a>')
MARK = re.compile(r"docs/quirks\.md#([a-z0-9-]+)")


def gtest_names(binary):
    listing = subprocess.run([binary, "--gtest_list_tests"], check=True, capture_output=True,
                             text=True).stdout
    names = set()
    suite = None
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.strip()
        else:
            names.add(suite + line.split("#")[0].strip())
    return names


def missing_tests(page, known):
    entries = page[FIRST_ENTRY_SECTION.search(page).start():]
    cited = sorted(set(TEST_NAME.findall(entries)))
    return [name for name in cited
            if name not in known and not any(k.startswith(name + "/") for k in known)]


def marks(root):
    found = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    for anchor in MARK.findall(line):
                        found.setdefault(anchor, []).append("%s:%d" % (path, number))
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    with open(PAGE, encoding="utf-8") as f:
        page = f.read()
    problems = []
    known = gtest_names(sys.argv[1]) | set(sys.argv[2:])
    problems += ["%s cites %s, which is no test" % (PAGE, name)
                 for name in missing_tests(page, known)]
    anchors = ANCHOR.findall(page)
    found = marks(CODE)
    problems += ["%s: the entry #%s is marked nowhere in %s/" % (PAGE, anchor, CODE)
                 for anchor in anchors if anchor not in found]
    problems += ["%s names docs/quirks.md#%s, which is no entry" % (", ".join(at), anchor)
                 for anchor, at in sorted(found.items()) if anchor not in anchors]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print("%s: %d entries marked in the code, every cited test exists" % (PAGE, len(anchors)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
