"""Finding a window on an X display and asking it to close, as a window manager does when its
close button is clicked; shared by scripts/close-window (the fresh-machine check) and the
end-to-end tests (tests/e2e/xsession.py). Needs python3-xlib."""

import time

from Xlib import X, error
from Xlib.protocol import event


class NoWindow(Exception):
    """The window did not show."""


def find_window(parent, title):
    """The viewable window titled `title` anywhere below `parent`: a window manager, where there
    is one, puts the game's window into a frame of its own."""
    try:
        children = parent.query_tree().children
    except error.XError:
        return None  # a window that went away while we looked
    for child in children:
        try:
            if child.get_attributes().map_state != X.IsViewable:
                continue
            if child.get_wm_name() == title:
                return child
        except error.XError:
            continue
        found = find_window(child, title)
        if found is not None:
            return found
    return None


def wait_for_window(display, title, seconds, starter_runs):
    """The window titled `title` once it shows on `display`. NoWindow when `starter_runs()`, which
    tells whether the process that opens it still runs, gives false first, or after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        window = find_window(display.screen().root, title)
        if window is not None:
            return window
        if not starter_runs():
            raise NoWindow("the process ended before a window titled %r showed" % title)
        if time.monotonic() > deadline:
            raise NoWindow("no window titled %r within %d s" % (title, seconds))
        time.sleep(0.05)


def request_close(display, window):
    """What a window manager sends when the close button is clicked (WM_DELETE_WINDOW)."""
    protocols = display.intern_atom("WM_PROTOCOLS")
    delete = display.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=0)
    display.flush()
