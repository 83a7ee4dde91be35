"""Asks the window manager to take a window out of the maximized state, as its title-bar button
does: a _NET_WM_STATE client message on the root window. Usage: unmaximize.py WINDOW_ID"""
import sys

from Xlib import X, display, protocol

d = display.Display()
root = d.screen().root
window = d.create_resource_object("window", int(sys.argv[1], 0))
remove = 0
horizontal = d.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")
vertical = d.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT")
message = protocol.event.ClientMessage(
    window=window,
    client_type=d.intern_atom("_NET_WM_STATE"),
    data=(32, [remove, horizontal, vertical, 1, 0]),
)
root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.flush()
