#!/usr/bin/python3
"""Validates the AppStream metadata of an unpacked package tree at appstreamcli's most
pedantic (links into the tree included, no network) and fails on every message it gives but
the few below, each of which asks for something the project does not have or that this
release's validator does not know.

    appstream-check.py TREE
"""

import subprocess
import sys

import yaml

# (tag, its hint or None for any, tolerated only from validators older than this version or
# None for all, why it is tolerated)
TOLERATED = [
    ("url-homepage-missing", None, None,
     "the project has no public homepage yet; none is made up"),
    ("cid-maybe-not-rdns", "example.quorvane.quorvane", None,
     "the project owns no domain: its ID is under example., the name reserved for such use, "
     "which the validator's list of top-level domains lacks"),
    ("unknown-tag", "developer", (1, 0),
     "appstreamcli before 1.0 (Debian 12 has 0.16) predates the <developer> element, which "
     "1.0 asks for in place of <developer_name>"),
]


def version_of(text):
    return tuple(int(part) for part in text.split(".")[:2])


def main():
    tree = sys.argv[1]
    run = subprocess.run(["appstreamcli", "validate-tree", "--pedantic", "--no-net",
                          "--format=yaml", tree], capture_output=True, text=True, check=False)
    documents = [document for document in yaml.safe_load_all(run.stdout) if document]
    if not documents:
        sys.exit("appstreamcli gave no report (exit %d): %s" % (run.returncode, run.stderr))
    failed = []
    for document in documents:
        version = version_of(str(document["Validator"]))
        for issue in document.get("Issues") or []:
            tag, hint = issue.get("tag"), issue.get("hint")
            reason = next((why for t, h, before, why in TOLERATED
                           if t == tag and h in (None, hint) and (before is None or version < before)),
                          None)
            where = "%s %s %s" % (document.get("File") or "the tree", issue.get("severity"), tag)
            if hint:
                where += " (%s)" % hint
            if reason:
                print("appstream: tolerated %s: %s" % (where, reason))
            else:
                failed.append(where)
    if failed:
        sys.exit("appstreamcli validate-tree --pedantic: " + "; ".join(failed))


if __name__ == "__main__":
    main()
