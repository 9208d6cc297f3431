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
    screen, its name, its shape, and corners that show what lies behind it. screen is the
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
