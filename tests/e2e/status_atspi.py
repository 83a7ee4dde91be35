"""Reads the game's status bar as a screen reader does, over the AT-SPI bus, at start, after
one move played with real X input, and after a key press that the last panel tells of; and finds
the menu bar with every menu title on it in the maximized window.

Usage: status_atspi.py PATH_TO_TESK LOG_FILE PID_FILE

Starts the game itself, after listening for name changes, so that the game already knows of the
listener when it comes up: Qt sends only the events somebody listens to. Writes the game's
process id to PID_FILE, so that the calling script can stop it whatever happens here. Prints
FAIL: and exits 1 on the first thing that is not as expected."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

START = ["Pieces placées : 0 / 12", "Pieces réstantes : 12 / 12", ""]
# Taking a piece counts it neither placed nor remaining yet; the texts now carry the accent.
TAKEN = ["Pièces placées : 0 / 12", "Pièces réstantes : 12 / 12", ""]
# What the keyboard's cursor says for the U as taken on the empty board.
CURSOR = "Row 1, column 1: fits."
TITLES = ["Game", "Actions", "Puzzles", "Triplication", "Miscellaneous", "Tools", "Options",
          "Help"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds):
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds} s")
        time.sleep(0.1)


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name)
    )


def application(game):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def check_panels(bar, expected, when):
    heard = [panel.name for panel in bar]
    if heard != expected:
        fail(f"{when}, a screen reader hears {heard} for panels showing {expected}")


def main():
    tesk, log, pid_file = sys.argv[1:4]

    changed = []
    pyatspi.Registry.registerEventListener(
        lambda event: changed.append(event.source),
        "object:property-change:accessible-name",
    )

    with open(log, "w") as out:
        game = subprocess.Popen([tesk], stdout=out, stderr=subprocess.STDOUT)
    with open(pid_file, "w") as f:
        f.write(str(game.pid))

    def alive():
        if game.poll() is not None:
            fail(f"the game ended with status {game.returncode}")
        return True

    app = wait_for("no application of the game on the AT-SPI bus",
                   lambda: alive() and application(game), 20)
    bar = wait_for("no status bar in the game's accessible tree",
                   lambda: alive() and find(app, pyatspi.ROLE_STATUS_BAR), 10)
    if bar.childCount != 3:
        fail(f"the status bar has {bar.childCount} panels, not 3")
    check_panels(bar, START, "at start")

    # The window settles once the window manager has maximized it: as wide as the screen, in the
    # same place twice running.
    screen_width = int(subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                      capture_output=True, text=True).stdout.split()[0])
    client = bar.parent
    last = [None]

    def settled():
        now = extents(client)
        same = now == last[0] and now[2] == screen_width
        last[0] = now
        return same

    wait_for("the client area does not settle maximized", settled, 10)
    menu_bar = find(app, pyatspi.ROLE_MENU_BAR)
    if menu_bar is None:
        fail("no menu bar in the game's accessible tree")
    titles = [menu.name for menu in menu_bar]
    if titles != TITLES:
        fail(f"maximized, a screen reader hears the menu titles {titles}, not {TITLES}")
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, "U pentomino")
    if button is None:
        fail("no palette button named U pentomino")
    cx, cy, _, _ = extents(client)
    x, y = cx + 32 + 20, cy + 42 + 20
    bx, by, bw, bh = extents(button)
    if not (bx <= x < bx + bw and by <= y < by + bh):
        fail(f"client point (52, 62) at ({x}, {y}) misses palette button 1 at {(bx, by, bw, bh)}")

    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)

    # Each panel must tell of its new name, or a screen reader keeps announcing the old one.
    panels = list(bar)

    def told_of(wanted):
        told = set()

        def collect():
            while changed:
                source = changed.pop(0)
                told.update(i for i, panel in enumerate(panels) if source == panel)
            if wanted <= told:
                pyatspi.Registry.stop()
                return False
            return True

        def give_up():
            pyatspi.Registry.stop()
            return False

        GLib.timeout_add(50, collect)
        GLib.timeout_add_seconds(10, give_up)
        pyatspi.Registry.start()
        alive()
        return sorted(wanted - told)

    missing = told_of({0, 1})
    if missing:
        fail(f"after the click, no name change reached the bus for panels {missing} "
             f"(heard: {[p.name for p in panels]})")
    check_panels(bar, TAKEN, "after a click on palette button 1")

    # A key press brings the keyboard's cursor onto the board for the piece in the tray; the
    # last panel says where it stands, and a screen reader hears it.
    changed.clear()
    subprocess.run(["xdotool", "key", "Down"], check=True)
    if told_of({2}):
        fail(f"after the Down key, no name change reached the bus for the last panel "
             f"(heard: {[p.name for p in panels]})")
    check_panels(bar, TAKEN[:2] + [CURSOR], "after the Down key")

    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
    print("the status bar is found as one; its panels are heard as they show, at start, "
          "after a move and after a key; the menu bar holds every title")


if __name__ == "__main__":
    main()
