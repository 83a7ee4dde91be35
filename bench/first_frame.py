#!/usr/bin/python3
"""Starts a program under /usr/bin/time -v and watches the X server until the program's
window is mapped and its pixels differ from what was on screen there before the launch: the
first painted frame. Prints three numbers: milliseconds from the launch to that frame, the
program's peak resident memory up to that frame (VmHWM, KiB), and its peak over the whole run
(KiB, from /usr/bin/time), the program being ended with SIGTERM right after the frame.

Usage: first_frame.py PROGRAM [ARGS...]   (DISPLAY names a server with a window manager)
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

# Rows of the window compared with what was on screen before, as fractions of its height.
ROWS = (0.25, 0.5, 0.75)
TIMEOUT_S = 30


def strip(root, x, y, width):
    return root.get_image(x, y, width, 1, X.ZPixmap, 0xFFFFFFFF).data


def window_of(d, root, pid):
    """The mapped top-level window that the window manager lists for the process, if any."""
    clients = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
    if clients is None:
        return None
    wm_pid = d.intern_atom("_NET_WM_PID")
    for wid in clients.value:
        w = d.create_resource_object("window", wid)
        try:
            p = w.get_full_property(wm_pid, X.AnyPropertyType)
            if p is not None and p.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                return w
        except Exception:  # the window went away meanwhile
            continue
    return None


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def main():
    d = display.Display()
    root = d.screen().root
    sw, sh = d.screen().width_in_pixels, d.screen().height_in_pixels
    # What the screen shows before the window, 4 bytes a pixel.
    before = root.get_image(0, 0, sw, sh, X.ZPixmap, 0xFFFFFFFF).data
    with tempfile.NamedTemporaryFile() as report:
        start = time.monotonic()
        runner = subprocess.Popen(["/usr/bin/time", "-v", "-o", report.name] + sys.argv[1:],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = None
        window = None
        frame = None
        while time.monotonic() - start < TIMEOUT_S:
            if pid is None:
                try:
                    with open(f"/proc/{runner.pid}/task/{runner.pid}/children") as c:
                        children = c.read().split()
                    pid = int(children[0]) if children else None
                except OSError:
                    pass
            if pid is not None and window is None:
                window = window_of(d, root, pid)
            if window is not None:
                try:
                    g = window.get_geometry()
                    at = window.translate_coords(root, 0, 0)
                    x, y = -at.x, -at.y
                    width = min(g.width, sw - x)
                    rows = [y + int(g.height * f) for f in ROWS]
                    painted = all(
                        strip(root, x, row, width)
                        != before[(row * sw + x) * 4:(row * sw + x + width) * 4]
                        for row in rows)
                except Exception:
                    painted = False
                if painted:
                    frame = time.monotonic()
                    break
            time.sleep(0.002)
        hwm = peak_kib(pid) if pid else -1
        if pid:
            os.kill(pid, signal.SIGTERM)
        runner.wait()
        if frame is None:
            sys.exit(f"no painted window of {sys.argv[1]} within {TIMEOUT_S} s")
        peak = -1
        with open(report.name) as r:
            for line in r:
                if "Maximum resident set size" in line:
                    peak = int(line.split(":")[1])
        print(round((frame - start) * 1000, 1), hwm, peak)


if __name__ == "__main__":
    main()
