# Reads packaging/lintian-overrides and prints each group of it (comment lines, then their
# overrides) whose tags the lintian here knows, asking `explain` (lintian-explain-tags; every
# tag counts as known when it is empty).
function known(tag) {
    return explain == "" || system(explain " " tag " >/dev/null 2>&1") == 0
}
function flush() {
    if (!unknown) printf "%s%s", comments, overrides
    comments = overrides = ""
    unknown = 0
}
/^#/ { if (overrides != "") flush(); comments = comments $0 "\n"; next }
NF { overrides = overrides $0 "\n"; if (!known($2)) unknown = 1 }
END { flush() }
