#!/usr/bin/python3
"""The two generated files of the web site.

    site.py media OUT FILE...      the files (by their own names) in one gzip stream, which
                                   mediaPack.js unpacks in the browser
    site.py worker SITE_DIR        SITE_DIR/serviceWorker.js from the template beside this
                                   script, with the name and SHA-256 of every other file of
                                   the site and a cache name made of all of them

The media pack is a line of JSON, [[name, size], ...], then the files' bytes in that order.
Both outputs depend only on their inputs, so two builds of one commit give the same bytes.
"""

import gzip
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORKER = "serviceWorker.js"


def pack_media(out, files):
    files = sorted(files, key=os.path.basename)
    names = [os.path.basename(f) for f in files]
    contents = []
    for file in files:
        with open(file, "rb") as f:
            contents.append(f.read())
    index = json.dumps([[n, len(c)] for n, c in zip(names, contents)], separators=(",", ":"))
    packed = gzip.compress(index.encode() + b"\n" + b"".join(contents), compresslevel=9, mtime=0)
    with open(out, "wb") as f:
        f.write(packed)


def write_worker(site_dir):
    files = {}
    for top, dirs, names in os.walk(site_dir):
        dirs.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(top, name), site_dir).replace(os.sep, "/")
            if path == WORKER:
                continue
            with open(os.path.join(top, name), "rb") as f:
                files[path] = hashlib.sha256(f.read()).hexdigest()
    listing = json.dumps(files, indent=2, sort_keys=True)
    version = hashlib.sha256(listing.encode()).hexdigest()[:16]
    with open(os.path.join(HERE, WORKER)) as f:
        template = f.read()
    worker = template.replace("'@SITE_FILES@'", listing).replace("@SITE_VERSION@", version)
    with open(os.path.join(site_dir, WORKER), "w") as f:
        f.write(worker)


def main(argv):
    if len(argv) >= 4 and argv[1] == "media":
        pack_media(argv[2], argv[3:])
    elif len(argv) == 3 and argv[1] == "worker":
        write_worker(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
