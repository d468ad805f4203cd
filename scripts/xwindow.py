"""Finding a window on an X display and asking it to close, as a window manager does when its
close button is clicked; shared by scripts/close-window (the fresh-machine check) and the
end-to-end tests (tests/e2e/xsession.py). Needs python3-xlib."""

from Xlib import X, error
from Xlib.protocol import event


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


def request_close(display, window):
    """What a window manager sends when the close button is clicked (WM_DELETE_WINDOW)."""
    protocols = display.intern_atom("WM_PROTOCOLS")
    delete = display.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=0)
    display.flush()
