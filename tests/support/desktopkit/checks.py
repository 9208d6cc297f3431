"""Reporting checks, and the checks every start of the main window must pass."""
from .controls import PAINT_POINTS, WINDOW_SIZE
from .waits import holds, wait_for


class Report:
    """Named checks, each printed as it is made: "ok   name" or "FAIL name (detail)"."""

    def __init__(self, what):
        self.what = what
        self.passes = []
        self.failures = []

    def check(self, name, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + name + (f" ({detail})" if detail else ""),
              flush=True)
        (self.passes if condition else self.failures).append(name)
        return bool(condition)

    def finish(self):
        """Prints the count of each and gives the exit status: 1 if any check failed."""
        print(f"{self.what}: {len(self.passes)} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0


def alike(a, b, tolerance=8):
    """Two colours that differ by no more than a compositor's dithered background does."""
    return a is not None and b is not None and all(abs(p - q) <= tolerance for p, q in zip(a, b))


# The side of the square at each corner of the main window that its round corner cuts into:
# there the screen shows what lies behind, whatever the window's own picture holds.
ROUND_CORNER = 20


def unlike_on_screen(display, win, screen=None, offset=(0, 0)):
    """Where the screen does not show the window as the window paints itself, at the window's
    place: None once every pixel of its own picture but the round corners' is on the screen
    there, else the first pixel that is not (or why none could be read). A compositor that
    zooms a window in as it maps it (mutter) shows it smaller and fainter for a while, and a
    press near its edge then meets what lies behind it. The pointer must be off the window: a
    compositor may draw it into the screen. display, screen and offset as for
    check_main_window."""
    screen = screen or display
    try:
        x, y, w, h = display.geometry(win)
        own, seen = display.shot(win), screen.shot()
    except Exception as e:  # the window went, or is not viewable yet
        return f"not read: {e}"
    sx, sy = offset[0] + x, offset[1] + y
    if (own.w, own.h) != (w, h) or sx < 0 or sy < 0 or sx + w > seen.w or sy + h > seen.h:
        return f"the window's {own.w}x{own.h} picture is not all on the screen at {sx},{sy}"
    for py in range(h):
        if own.row(py) == seen.row(sy + py, sx, w):
            continue
        cut = py < ROUND_CORNER or py >= h - ROUND_CORNER
        for px in range(w):
            if cut and (px < ROUND_CORNER or px >= w - ROUND_CORNER):
                continue
            if not alike(own.at(px, py), seen.at(sx + px, sy + py)):
                return (f"at {px},{py} of the window the screen shows "
                        f"{seen.at(sx + px, sy + py)}, the window {own.at(px, py)}")
    return None


def check_on_screen(report, name, display, win, screen=None, offset=(0, 0), timeout=10.0):
    """The check that the screen comes to show the window as it paints itself, where it is
    (unlike_on_screen), with the pointer moved to the screen's corner first, off the window.
    Reports where it does not, at the last look."""
    screen = screen or display
    screen.move(0, 0)
    unlike = {}

    def shown():
        unlike["where"] = unlike_on_screen(display, win, screen, offset)
        return unlike["where"] is None
    return report.check(name, holds(shown, timeout), unlike["where"] or "")


def painted(display, win, scale=1):
    """Whether the window shows its picture: none of its paint points is black, as an X
    window is before its program paints it (one flush draws the whole window)."""
    try:
        shot = display.shot(win)
    except Exception:  # the window went or is not viewable yet
        return False
    return all(shot.at(round(x * scale), round(y * scale)) != (0, 0, 0) for x, y in PAINT_POINTS)


def wait_painted(display, win, scale=1, timeout=10.0):
    wait_for("the window's first paint", lambda: painted(display, win, scale), timeout)


def check_main_window(report, display, win, screen=None, offset=(0, 0)):
    """The checks of a main window just shown: its size, its place in the middle of the
    screen, its name, its shape, its picture on the screen there (once a compositor has
    shown it in full), and corners that show what lies behind it. screen is the
    display the player looks at (by default the window's own), on which the window's
    display lies at offset. Gives the window's geometry, x, y, width and height."""
    screen = screen or display
    ox, oy = offset
    x, y, w, h = display.geometry(win)
    sw, sh = display.size()
    report.check(f"the window is {WINDOW_SIZE[0]} x {WINDOW_SIZE[1]}", (w, h) == WINDOW_SIZE,
                 f"{w}x{h}")
    report.check("centred on the screen", (x, y) == ((sw - w) // 2, (sh - h) // 2),
                 f"at {x},{y} on {sw}x{sh}")
    report.check("WM_NAME names the program", holds(lambda: display.wm_name(win) == "Pentolo"),
                 repr(display.wm_name(win)))
    report.check("the window is shaped", display.shape_extents(win) is not None)
    # What follows reads the screen, and the player acts on what it shows: a compositor may
    # still be zooming the window in.
    check_on_screen(report, "the screen shows the window as it paints itself, where it is",
                    display, win, screen, offset)
    # Each corner shows what lies beside the window in its row (a compositor's background
    # may shade from top to bottom); the top edge, inside the round corners, is the window's.
    seen = {}

    def corners_show_behind():
        seen.update(left=screen.pixel(ox + x - 1, oy + y), corner=screen.pixel(ox + x, oy + y),
                    right=screen.pixel(ox + x + w, oy + y + h - 1),
                    far_corner=screen.pixel(ox + x + w - 1, oy + y + h - 1),
                    edge=screen.pixel(ox + x + 285, oy + y + 1),
                    beside_edge=screen.pixel(ox + x - 1, oy + y + 1))
        return (alike(seen["corner"], seen["left"]) and alike(seen["far_corner"], seen["right"])
                and not alike(seen["edge"], seen["beside_edge"]))
    report.check("its corners show what lies behind", holds(corners_show_behind),
                 "top left {corner} beside {left}, bottom right {far_corner} beside {right}, "
                 "top edge {edge}".format(**seen))
    return x, y, w, h
